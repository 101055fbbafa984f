// In the pick, roll-ups sound the pick's own roll-ups and duck the underscore as the free games do.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "games/QIM166/QIM166.h"

namespace rw::QIM166 {
namespace {

// The tier of a celebration.
constexpr int CelebrationIndex = 10;

RollupSounds PickSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (!InPick(self.game)) return previous(self, win, bet);
    if (self.index == CelebrationIndex) return {"PBCelebrationRollup", "PBCelebrationRollupTerm"};
    return {"PBRollup", "PBRollupTerm"};
}

// The base ducks the main stage's underscore to the base game's level; in the pick that level is the free games'.
void DuckAsInTheFreeGames(Previous<&RollupPlayer::HandleSoundsOnStart> previous, RollupPlayer& self) {
    previous(self);
    Game& game = self.game;
    if (InPick(game) && !self.celebration && self.RollupMusicPlaying(self.GetCurrentStage()))
        self.SetRollupMusicVolume(game.LYT.Number("SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP"));
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(PickSounds);
    player.HandleSoundsOnStart.Wrap(DuckAsInTheFreeGames);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM166
