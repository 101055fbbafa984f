// The roll-up keeps time with the music: its sound starts at the underscore's position, a celebration silences the main
// game's music until it ends, and in the main game the roll-up sound follows the loop that plays.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

void InTime(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    previous(self, win, bet, ratio);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (game.InBonus()) return stage.SetSoundPosition(self.rollupName, stage.GetSoundPosition("Underscore"));
    UnderscorePlayer& music = UnderscorePlayerOf(game);
    if (self.IsCelebrating())
        music.setMasterVolume(0);
    else
        stage.SetSoundPosition(self.rollupName, stage.GetSoundPosition(music.GetCurrentUnderscore()));
}

void MusicBack(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    Game& game = self.game;
    if (!game.InBonus() && self.IsCelebrating()) UnderscorePlayerOf(game).setMasterVolume(1);
    previous(self);
}

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    Game& game = self.game;
    if (game.InBonus()) return {"Rollup1", "RollupTerm1"};
    if (self.index == 2) return {"Rollup2", "RollupTerm2"};
    if (UnderscorePlayerOf(game).currentUnderscore == 2) return {"RollupHigh", "RollupHighTerm"};
    return {"RollupLow", "RollupLowTerm"};
}

void Load(Game& game) {
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start.Wrap(InTime);
    rollup.Slam.Wrap(MusicBack);
    rollup.GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
