#pragma once

namespace rw {

// What the older web canvas keeps on the main win cycle: `winCycle.Ext<OlderCanvasWinCycle>()`.
struct OlderCanvasWinCycle {
    // The act whose win cycle runs this frame ends the spin, as the frame began, before finish act moves on.
    bool endsSpin = false;
};

}  // namespace rw
