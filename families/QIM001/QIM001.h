#pragma once

#include "common/Library/Settings.h"
#include "common/Transition/ChoiceChain.h"

// Family QIM001: cascading games whose trigger leads into a bonus choice inside the transition to the free spins, built
// with the framework's choice chain.
namespace rw {

// The family's own key of the screen settings: the scale of win animations in the win cycle.
struct WinCycleScaleSettings : Extension<Settings> {
    Point symbolWincycleAnimationScale{1, 1};
};

}  // namespace rw
