#pragma once

#include "common/Library/State.h"

namespace rw {

// `idle` of both stages: the resting game, which the platform's exit rule leaves.
struct Idle : Kind<Idle, State> {
    using Kind::Kind;

    // In the bonus, the seconds between the end of one free spin's presentation and the next free spin.
    double SpinDelay = 0;
};

}  // namespace rw
