#pragma once

#include "common/Library/State.h"

namespace rw {

// `paylineSelect` of the main stage: shown after the player changed the lines or the bet, until a spin, a replay, the
// pay table or its time-out.
struct PaylineSelect : Kind<PaylineSelect, State> {
    using Kind::Kind;

    // A payline that has a shader of its own, drawn still, as the pre-show's lines begin from the right.
    HOOK(DrawPaylineWithShader, void(int payline));
    // Whether the development platform takes a spin press from the main credits: where the new bet would take the bet.
    HOOK(SpinCovered, bool());

    // Seconds before it goes back to idle; 0 keeps it until something else ends it.
    double Duration = 0;
    // The active paylines are drawn: on real-money line games without progressives, when the layout asks.
    bool shouldDraw = false;
    // A spin press that the development platform refuses for want of credits holds the state for that frame, rather than
    // letting the later exits be tested.
    bool holdOnRefusedSpin = false;
};

}  // namespace rw
