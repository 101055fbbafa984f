// The roll-up start is the game's own: the tournament's bet sets the tier, the music is ducked and the roll-up sound started
// at once (looping in the bonus), with no wait for the music's beat, a celebration is told before its sound starts, and the
// pop-up shows for any win of the bet or more. A quick roll-up that reaches no speed limit keeps the end time of the roll-up
// before it.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "host/Host.h"

namespace rw {
namespace {

void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double>) {
    Game& game = self.game;
    const double ratio = RollupRatio(game, win, bet), now = game.Now();
    ResetRollup(self, win, now);
    game.Slot->RewindMovie("common_RollupPopupIntro");
    const std::string type = RollupType(game), stage = self.GetCurrentStage();
    const List<double> thresholds = RollupThresholds(game, stage);
    if (ratio > 0) {
        TakeTier(self, ratio, thresholds, win, bet);
        self.TakeSoundObject();
        if (RollupSetting(game, stage, "TERM_BAKED_IN").IsSet() && !self.celebration) self.rollupTermName = "RollupTerm";
        self.targetTime = self.GetEndTime(type, stage, win, ratio, now);
        self.HandleSoundsOnStart();
    }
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
    if (self.celebration) game.Event->Trigger("CelebrationStart");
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
    player.Start = Start;
    player.GetEndTime.Wrap(KeepEndBelowEverySpeed);
    player.QEPTimedBySound = NeverTimedBySound;
    player.HandleSoundsOnStart = DuckAndPlay;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
