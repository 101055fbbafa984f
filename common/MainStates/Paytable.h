#pragma once

#include "common/Library/State.h"

namespace rw {

// `paytable` of the main stage, which the bonus reaches too: the pages of the pay table over the game. It keeps the state
// it interrupted as `SuspendedState` and returns to it by name.
struct Paytable : Kind<Paytable, State> {
    using Kind::Kind;

    // Whether the platform input was enabled when the pay table opened, to give it back as it was.
    bool inputWasEnabled = false;
};

}  // namespace rw
