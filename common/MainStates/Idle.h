#pragma once

#include "common/Library/State.h"

namespace rw {

// `idle` of the main states: the resting reels and the platform interface. It never leaves by itself: the platform
// replaces its DeriveNextState and leaves it through the stage's new bet.
struct Idle : Kind<Idle, State> {
    using Kind::Kind;
};

}  // namespace rw
