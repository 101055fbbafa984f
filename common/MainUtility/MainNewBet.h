#pragma once

#include "common/StageUtility.h"
#include "core/Object.h"

namespace rw {

// Whether a press may start a new paid spin where the platform asks the host for no bet that the main credits do not cover,
// as the development platform does in its win cycle and payline select: `BetCovered(game)`. A game that lets the host refuse
// such a bet, and shows the low-credit pop-up as its touch builds do, answers yes.
struct BetCover : Extension<NewBet> {
    HOOK(Covered, bool());
};

// The main new bet's answer.
bool BetCovered(Game& game);

}  // namespace rw
