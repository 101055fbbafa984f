// In the pick, roll-ups sound the pick's own roll-ups and duck the underscore as the free games do.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/RollupSoundStart.h"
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

// The framework's start of the sounds, whose count-ups duck the underscore to the base game's level only in the main stage
// outside the pick; in the pick, as in the free games, to the free games' level.
void HandleSoundsOnStart(RollupPlayer& self) {
    const bool baseGame = self.GetCurrentStage() == "Main" && !InPick(self.game);
    StartRollupSounds(self, FrameworkLoopRule, true,
                      baseGame ? "SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP" : "SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP");
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(PickSounds);
    player.HandleSoundsOnStart = HandleSoundsOnStart;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM166
