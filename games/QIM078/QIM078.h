#pragma once

#include <map>

#include "common/Library/Settings.h"
#include "features/STACKS/Stacks.h"

namespace rw::QIM078 {

// `Settings.Ext<BorderScaling>()`: the border sprite's scales per stack width, from the layout's "BORDER_SCALING.<n>_STACK".
// `height` scales the sprite across and `width` down: the names run crosswise to their use, the layout's X and Y do not.
struct BorderScaling {
    struct Scale {
        double height = 0, width = 0;
    };
    std::map<int, Scale> byWidth;
};

// What the game adds to the animate states.
struct WildStacks : Extension<Animate> {
    // Whether the symbol atop the stack's first reel is a wild: such a stack shows its own movie, uncropped.
    HOOK(StackIsWild, bool(const SuperStack& stack));
};

}  // namespace rw::QIM078
