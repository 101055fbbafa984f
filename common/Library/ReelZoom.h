#pragma once

#include "common/Library/ShadowState.h"

namespace rw {

// A strip start and a cell size.
struct ReelGeometry {
    struct {
        double x = 0, y = 0;
    } Reel;
    struct {
        double width = 0, height = 0;
    } Symbol;
    bool operator==(const ReelGeometry& other) const {
        return Reel.x == other.Reel.x && Reel.y == other.Reel.y && Symbol.width == other.Symbol.width &&
               Symbol.height == other.Symbol.height;
    }
};

// `game.ShadowStates["ReelZoom"]`: glides the reels to a zoomed geometry while the game idles, and back when a spin
// starts, by rewriting `Settings2` every frame of the glide. Runs from "ReelZoomStart" to "ReelZoomEnd".
struct ReelZoom : Kind<ReelZoom, ShadowEvent> {
    using Kind::Kind;

    // Seconds a started zoom waits, and how long its glide takes.
    double ZoomDelay = 0;
    double ZoomTime = 0;
    ReelGeometry Start, End;
    // When the zoom in progress started, by the process clock.
    double Timer = 0;

    // Rebuilds the cell points and the symbol and movie scales from the strip start and cell size in `Settings2`.
    HOOK(Recalculate, void());
};

}  // namespace rw
