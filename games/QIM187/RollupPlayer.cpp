// The pick's roll-up is a bonus's: it takes the bonus stage's roll-up settings and its own tier sounds, and its loop music
// "PickLoop" is the music that a celebration silences and the roll-up's end brings back. Otherwise the roll-up is the
// framework's, the family's changes to its start, end, sounds and "QEP" timing put aside.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM033/QIM033.h"

namespace rw {
namespace {

bool InPickRollup(RollupPlayer& self) {
    return self.GetCurrentStage() == "Bonus";
}

std::string GetCurrentStage(RollupPlayer& self) {
    return PickOf(self.game).inPick ? "Bonus" : std::string(self.game.StageName());
}

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    if (!PickOf(self.game).inPick) return {Cat("Rollup", self.index), Cat("RollupTerm", self.index)};
    self.game.Print("PBRollup {}", self.index);
    return {Cat("PBRollup", self.index), Cat("PBRollupTerm", self.index)};
}

// The framework's start; its sounds' last step, just before "CelebrationStart", silences the pick's music.
void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    self.Ext<EarlierRollup>().Start(self, win, bet, ratio);
}

void HandleSoundsOnStart(RollupPlayer& self) {
    self.Ext<EarlierRollup>().HandleSoundsOnStart(self);
    if (self.celebration && InPickRollup(self)) self.game.Stage->SetSoundVolume("PickLoop", 0);
}

// A slam, or the end it takes at its time, brings back "PickLoop" in place of the underscore. In the pick it does so whether
// or not the main stage keeps an underscore voice: the pick stops the underscore, and a celebration would otherwise leave
// the pick silent.
void RestoreRollupMusic(RollupPlayer& self) {
    Game& game = self.game;
    if (InPickRollup(self) && (PickOf(game).inPick || game.Utility().UnderscoreVoice)) game.Stage->SetSoundVolume("PickLoop", 1);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetCurrentStage = GetCurrentStage;
    player.GetRollupSounds = GetRollupSounds;
    player.Start = Start;
    player.HandleSoundsOnStart = HandleSoundsOnStart;
    player.QEPTimedBySound = player.Ext<EarlierRollup>().QEPTimedBySound;
    player.Slam = player.Ext<EarlierRollup>().Slam;
    player.RestoreRollupMusic = RestoreRollupMusic;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
