// The roll-up start differs from the framework's in three ways: the tournament's bet sets the tier, the music is ducked and
// the roll-up sound started at once (looping in the bonus), with no wait for the music's beat, and the pop-up shows for
// any win of the bet or more. A quick roll-up that reaches no speed limit keeps the end time of the roll-up before it.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "host/Host.h"

namespace rw {
namespace {

void Start(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet, std::optional<double>) {
    Game& game = self.game;
    previous(self, win, bet, RollupRatio(game, win, bet));
    if (win >= bet && game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP")) self.drawRollupPopUp = true;
}

// The speed table gives a win below every limit no time of its own, so the end set by the roll-up before stands.
double KeepEndBelowEverySpeed(Previous<&RollupPlayer::GetEndTime> previous, RollupPlayer& self, std::string_view type,
                              std::string_view stage, const Money& win, double ratio, double now) {
    const double end = previous(self, type, stage, win, ratio, now);
    return type == "QEP" && end == now ? self.targetTime : end;
}

void DuckAndPlay(RollupPlayer& self) {
    Game& game = self.game;
    const std::string stage = self.GetCurrentStage();
    if (self.RollupMusicPlaying(stage))
        self.SetRollupMusicVolume(self.celebration  ? 0
                                  : stage == "Main" ? game.LYT.Number("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP")
                                                    : game.LYT.Number("SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP"));
    const bool sync = RollupSetting(game, stage, "SYNC").IsSet();
    const bool loop =
        (sync && !self.celebration) || (self.celebration && RollupType(game) == "QEP") || (stage == "Bonus" && !self.celebration);
    if (loop)
        game.Stage->PlaySound(self.rollupName, "loop");
    else
        game.Stage->PlaySound(self.rollupName);
    self.SyncToUnderscore(stage, sync);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.Start.Wrap(Start);
    player.GetEndTime.Wrap(KeepEndBelowEverySpeed);
    player.QEPTimedBySound = NeverTimedBySound;
    player.HandleSoundsOnStart = DuckAndPlay;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
