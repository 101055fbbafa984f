#pragma once

#include <optional>
#include <string_view>

#include "common/MainStates/WinCycle.h"

namespace rw {

struct Surface;

// Where a layer's win cycle draws a symbol movie otherwise than the common one: the asset owner (the symbol surface when
// none), the zoomed layer's step above the larger of the symbol-animation and bezel layers (the layout's offset when none),
// and whether the bonus symbol's plain movie holds its last frame.
struct WinSymbolMovie {
    Surface* owner = nullptr;
    std::optional<int> zoomLayerOffset;
    bool holdBonusMovie = true;
};

// The common DrawSymbolMovieAtPosition, by that rule.
void DrawWinSymbolMovie(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer, const WinSymbolMovie& rule);

}  // namespace rw
