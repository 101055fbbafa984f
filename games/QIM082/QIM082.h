#pragma once

#include "common/StageUtility.h"

// Game QIM082: the free spins wear the background and bezel of the symbol that the host targeted in the act that led into
// them.
namespace rw {

// What the game adds to the bonus stage's utility.
struct StackLook : Extension<StageUtility> {
    // The targeted symbol's index, written into the bonus assets' names: -1 until a transition into the bonus starts, and
    // kept from one bonus to the next.
    int StackNumber = -1;
};

// The bonus stage's asset of that name followed by the stack number; the main stage's is the plain name.
std::string StackAsset(Game& game, std::string_view asset);

}  // namespace rw
