#pragma once

#include <string>

#include "common/Library/Settings.h"
#include "features/STACKS/Stacks.h"

namespace rw::QIM078 {

// The settings' entry of the border sprite's scales for a stack width, "BorderScaling.Width<width>": its `height` scales the
// sprite across and its `width` down. The names run crosswise to their use; the layout's X and Y do not.
std::string BorderScalingEntry(int width);

// What the game adds to the animate states.
struct WildStacks : Extension<Animate> {
    // Whether the symbol atop the stack's first reel is a wild: such a stack shows its own movie, uncropped.
    HOOK(StackIsWild, bool(const SuperStack& stack));
};

}  // namespace rw::QIM078
