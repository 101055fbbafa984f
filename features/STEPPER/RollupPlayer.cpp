// A stepper roll-up lasts as long as its sound, less the stage's term offset, whatever its tier or celebration; its sounds
// belong to the stage or, where it has none, to the shared assets.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupSoundStart.h"
#include "common/StageUtility.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

// A win of nothing starts no roll-up, and so has no sound to time it by.
void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    Game& game = self.game;
    self.slammed = true;
    self.Ext<StepperRollup>().common_Start(win, bet, ratio);
    if (self.index <= 0) return;
    self.targetTime = game.Now() + game.Rollup->CalculateTargetTimeBySound(self.rollupName) -
                      RollupSetting(game, self.GetCurrentStage(), "TERM_OFFSET").Number({}, 0);
}

std::optional<bool> Update(RollupPlayer& self) {
    if (self.index <= 0) return std::nullopt;
    Game& game = self.game;
    self.currentTime = game.Now();
    if (self.currentTime < self.targetTime) return false;
    if (RollupSetting(game, self.GetCurrentStage(), "TERM_BAKED_IN").IsSet()) self.muteTerm = true;
    self.slammed = false;
    self.Slam();
    return true;
}

void Slam(RollupPlayer& self) {
    if (self.index <= 0) return;
    Game& game = self.game;
    self.slamTime = game.Now();
    self.currentTime = self.targetTime;
    if (self.slammed) self.drawRollupPopUp = self.muteTerm = false;
    // A sound still waiting for its beat would start after the end and never stop.
    game.Event->CancelDelayedEvent("CheckCurrentBeatRollUp");
    const std::string stage = self.GetCurrentStage();
    const bool plainFirstTier = RollupType(game) == "QEP" && self.rollupName == "Rollup1" && stage == "Main" &&
                                !RollupSetting(game, "Main", "SLAM_ROLLUP_1").IsSet();
    Surface& playing = game.Slot->IsSoundPlaying(self.rollupName) ? static_cast<Surface&>(*game.Slot) : *game.Stage;
    bool& loops = RollupSoundLooping(self);
    if (!plainFirstTier && !self.muteTerm) {
        playing.StopSound(self.rollupName);
        Surface& term = game.Stage->SoundExists(self.rollupTermName) ? static_cast<Surface&>(*game.Stage) : playing;
        term.PlaySound(self.rollupTermName);
    } else if (loops) {
        // Left to play on, a looping sound would never end: it stops, still without a term.
        playing.StopSound(self.rollupName);
    }
    loops = false;
    if (self.celebration) game.Event->Trigger("CelebrationEnd");
    Surface& celebration = game.Slot->SoundExists("Celebration") ? static_cast<Surface&>(*game.Slot) : *game.Stage;
    celebration.StopSound("Celebration");
    self.RestoreRollupMusic();
    self.celebration = false;
    self.index = 0;
    game.Event->Trigger("RollupPlayerSlam");
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.Ext<StepperRollup>().common_Start = player.Start.Get();
    player.Start = Start;
    player.Update = Update;
    player.Slam = Slam;
    game.Event->Unregister("PlayRollUpSound", player.PlayRollUpSound);
    player.PlayRollUpSound = PlayRollUpSoundOnOwner;
    game.Event->Register("PlayRollUpSound", player.PlayRollUpSound);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
