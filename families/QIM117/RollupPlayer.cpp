// The mystery credits roll up under a stage of their own, "Feature", with the credit roll-up sounds; every roll-up sound
// starts at once, without waiting for the music's beat and without ducking it, and a "QEP" roll-up keeps to the speed table
// in a tournament too.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"
#include "host/Host.h"

namespace rw {
namespace {

bool InReveal(Game& game) {
    return Mystery(*game.MainUtility).inMTReveal;
}

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    if (InReveal(self.game)) return {"CreditRollup", "CreditRollupTerm"};
    return {Cat("Rollup", self.index), Cat("RollupTerm", self.index)};
}

std::string GetCurrentStage(RollupPlayer& self) {
    return InReveal(self.game) ? "Feature" : std::string(self.game.StageName());
}

void SetUnderscoreVoiceVolume(Game& game, double volume) {
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, volume);
}

void StartSoundAtOnce(RollupPlayer& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string rollupStage = self.GetCurrentStage();
    const std::string type = RollupType(game);
    const bool sync = game.LYT.IsSet(Cat("ROLLUP.", rollupStage, ".SYNC"));
    if (self.celebration && rollupStage != "Main") SetUnderscoreVoiceVolume(game, 0);
    const bool loop = (type == "QEP" && self.rollupName != "Rollup1") || (sync && !self.celebration);
    stage.PlaySound(self.rollupName, loop ? std::optional<std::string_view>("loop") : std::nullopt);
    SyncRollupToUnderscore(self, game.StageName(), sync);
}

// The mystery roll-up's celebration muted the main stage's music too: it comes back with the end.
void RestoreMusic(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    if (self.index <= 0) return previous(self);
    const bool ownStage = self.GetCurrentStage() != "Main";
    previous(self);
    if (ownStage) SetUnderscoreVoiceVolume(self.game, 1);
    self.game.Print("Slammed rollup");
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.QEPTimedBySound = NeverTimedBySound;
    player.GetRollupSounds = GetRollupSounds;
    player.GetCurrentStage = GetCurrentStage;
    player.HandleSoundsOnStart = StartSoundAtOnce;
    player.Slam.Wrap(RestoreMusic);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
