#pragma once

#include <string>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "core/Money.h"

// Game QIM177: the spelling-crown family's free spins with the game's own transitions and multiplier pick.
namespace rw {

// What the game adds to the bonus utility: the bonus win carried across the swap back to the main stage.
struct StoredBonusWin : Extension<StageUtility> {
    Money storedWin;
};
Money& StoredWin(Game& game);

// The free spins that the intro shows: those of the main act, less the pick game that the host counts among them.
int IntroSpins(Game& game);

// The pick's multiplier and the total that it makes of the free-spins win.
int FinalMultiplier(Game& game);
Money FinalTotalWin(Game& game);
// The bounce's sound for the multiplier counted so far; the empty name once the count has passed the multiplier.
std::string MultiplierSound(Game& game);

}  // namespace rw
