#pragma once

#include "common/TransitionState.h"

namespace rw {

// What the family adds to its intro transition, `TransitionStates["TransitionIntro"]`: the free spins that the triggering
// act awards, set as the intro starts, which name the intro's movie and sound.
struct SpinCountIntro {
    int BonusSpins = 0;
};

}  // namespace rw
