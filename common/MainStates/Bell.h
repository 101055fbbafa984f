#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/Library/State.h"
#include "core/Maybe.h"
#include "host/Screen.h"

namespace rw {

// The bell's answer for a cell: whether it stays bright above the dim, and, where a layer draws the cell otherwise than by its
// own attribute, the art that it is drawn as and the symbol type that it stands for. A plain yes or no is one.
struct BrightCell {
    bool bright = false;
    Maybe<std::string> art;
    Maybe<int> type;

    BrightCell(bool bright = false, std::optional<std::string> art = std::nullopt, std::optional<int> type = std::nullopt)
        : bright(bright), art(std::move(art)), type(type) {}
    explicit operator bool() const { return bright; }
};

// `bell` of the stage tables: presents a bonus trigger before the win animations. It dims the reel area and keeps the bonus
// symbols bright above the dim for the stage's BellDuration, then goes on to its ExitState. Reels and segments count from 1.
struct Bell : Kind<Bell, State> {
    using Kind::Kind;

    // Seconds by stage name.
    std::map<std::string, double, std::less<>> BellDuration;
    // Where the bell goes once it has rung.
    std::string ExitState = "animate";

    // The stage in play's BellDuration; 0 for a stage without one.
    double Length() const;

    // OnStateEnd's step for the cells' visibility, before the bell's sounds end.
    HOOK(RestoreSymbols, void());
    HOOK(DrawDim, void());
    // For later layers: the cell's smart-loop movie above the win boxes.
    HOOK(DrawSmartLoop, void(int reel, int segment));
    // For later layers: the dim after this many seconds.
    HOOK(GetDimColor, host::Color(double elapsed));
    // The cell stays bright above the dim.
    HOOK(SymbolShouldNotDim, BrightCell(int reel, int segment));
    // An older rule for later layers; the common state does not call it.
    HOOK(SymbolShouldDim, bool(int reel, int segment));
};

// What becomes of a bright cell's still beneath its smart loop: left under the dim, drawn bright beneath the loop, or hidden
// until the bell ends, so that no dimmed still shows through the loop.
enum class StillUnderLoop { dimmed, bright, hidden };

// The second half of the common dim: the cells that SymbolShouldNotDim keeps bright, drawn on the layer, each as its smart
// loop where the layout's BELL DRAW_SMART_LOOP asks and the stage has it, else as its still.
void DrawUndimmedSymbols(Bell& self, int layer, StillUnderLoop still = StillUnderLoop::dimmed);

// The common DrawDim: the reel area dimmed on the ReelFade layer and the bright cells one layer above it.
void DrawReelFadeDim(Bell& self, StillUnderLoop still = StillUnderLoop::dimmed);

}  // namespace rw
