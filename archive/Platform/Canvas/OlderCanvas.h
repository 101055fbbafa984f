#pragma once

namespace rw {

// What the older web canvas keeps on the main win cycle: `winCycle.Ext<OlderCanvasWinCycle>()`.
struct OlderCanvasWinCycle {
    // The host's answer to ShouldWeRate, kept until a win-cycle frame without roll-up and level-up shows the prompt.
    bool RateMyApp = false;
    // The act whose win cycle runs this frame ends the spin, as the frame began, before finish act moves on.
    bool endsSpin = false;
};

}  // namespace rw
