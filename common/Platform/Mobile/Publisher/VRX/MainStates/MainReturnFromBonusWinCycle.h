#pragma once

#include "common/Game.h"
#include "common/Library/State.h"

namespace rw {

// The win cycle after a bonus on this publisher: `state.Ext<BonusReturn>()` of the main `returnFromBonusWinCycle`.
struct BonusReturn : Extension<State> {
    BodyOf<&State::OnStateEnd> common_OnStateEnd;
    // The win that the bonus-total pop-up measures: the bonus win meter. A layer whose return follows something other than
    // the free spins replaces it.
    HOOK(GetWinValue, Money());
};

}  // namespace rw
