#pragma once

#include "common/Library/Settings.h"
#include "common/Library/State.h"

namespace rw {

// Where the wheels and their credits sit, from the layout's "REVEAL_A_WHEEL" tags.
struct RevealAWheelPlacement {
    struct Credits {
        double x = 0, y = 0, scale = 1, maxWidth = 0;
    };
    // From the top-left point of the reveal reel's top cell.
    Point RevealAWheelOffset;
    Point RevealAWheelScale{1, 1};
    // From the wheel's point; the text shrinks to fit maxWidth.
    Credits creditsOffset;
};

// The reveal's start as the pack made it, which the game's start runs after emptying the played sounds.
struct QIM209Reveal {
    Body<State, void(State* previous)> game_OnStateStart;
};

}  // namespace rw
