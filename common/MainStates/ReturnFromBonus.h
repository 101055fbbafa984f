#pragma once

#include "common/Library/State.h"
#include "core/Money.h"

namespace rw {

// `returnFromBonus` of the main states: the first state of the main stage after the bonus.
struct ReturnFromBonus : Kind<ReturnFromBonus, State> {
    using Kind::Kind;

    // The bonus win that goes into the bonus award of the main act.
    Money freeGamesWin;
};

}  // namespace rw
