// The family's roll-up differs from the framework's in three ways: during the door pick it plays the pick's own sound pair
// in place of the tier's; in a tournament the tier follows the win against the tournament's bet, and a "QEP" roll-up keeps
// to the speed table; and every sound starts at once, the music's volume set on its voice without waiting for a beat.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM033/QIM033.h"
#include "host/Host.h"

namespace rw {
namespace {

constexpr std::string_view PickRollup = "BonusRollup", PickRollupTerm = "BonusRollupTerm";

void Start(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet, std::optional<double>) {
    previous(self, win, bet, RollupRatio(self.game, win, bet));
}

void StartSoundsAtOnce(RollupPlayer& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string rollupStage = self.GetCurrentStage();
    StageUtility& utility = game.Utility();
    if (utility.UnderscoreVoice) {
        const double ducked =
            game.LYT.Number(rollupStage == "Main" ? "SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP" : "SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP", 1);
        stage.SetVoiceVolume(utility.UnderscoreVoice, self.celebration ? 0 : ducked);
    }
    if (PickOf(game).inPick) {
        stage.PlaySound(PickRollup, "loop");
        return;
    }
    const bool sync = RollupSetting(game, rollupStage, "SYNC").IsSet();
    const bool loop = (sync && !self.celebration) || (self.celebration && RollupType(game) == "QEP");
    stage.PlaySound(self.rollupName, loop ? std::optional<std::string_view>("loop") : std::nullopt);
    SyncRollupToUnderscore(self, game.StageName(), sync);
}

// The pick's pair ends the same way at a slam and at the natural end, even where the end sound is baked in.
void Slam(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    Game& game = self.game;
    if (self.index <= 0) return;
    if (!PickOf(game).inPick) {
        previous(self);
    } else {
        self.slamTime = game.Now();
        self.currentTime = self.targetTime;
        if (self.slammed) self.drawRollupPopUp = false;
        game.Stage->StopSound(PickRollup);
        game.Stage->PlaySound(PickRollupTerm);
        EndRollup(self);
    }
    game.Print("Slammed rollup");
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.Ext<EarlierRollup>() = {player.Start.Get(), player.Slam.Get(), player.HandleSoundsOnStart.Get(), player.QEPTimedBySound.Get()};
    player.Start.Wrap(Start);
    player.QEPTimedBySound = NeverTimedBySound;
    player.HandleSoundsOnStart = StartSoundsAtOnce;
    player.Slam.Wrap(Slam);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
