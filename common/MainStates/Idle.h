#pragma once

#include "common/Library/State.h"

namespace rw {

// `idle` of the main states: the resting reels and the platform interface. It never leaves by itself: the platform
// replaces its DeriveNextState and leaves it through the stage's new bet.
struct Idle : Kind<Idle, State> {
    using Kind::Kind;

    // In the bonus, the seconds between the end of one free spin's presentation and the next free spin.
    double SpinDelay = 0;
};

}  // namespace rw
