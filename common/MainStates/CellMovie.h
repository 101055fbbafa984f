#pragma once

#include <optional>
#include <string_view>

#include "core/Maybe.h"
#include "host/Screen.h"

namespace rw {

struct Surface;
struct WinCycle;

// Where a layer's win cycle draws a symbol movie otherwise than the common one: the asset owner (the symbol surface when
// none), the zoomed layer's step above the larger of the symbol-animation and bezel layers (the layout's offset when none),
// and whether the bonus symbol's plain movie holds its last frame.
struct WinSymbolMovie {
    Surface* owner = nullptr;
    Maybe<int> zoomLayerOffset;
    bool holdBonusMovie = true;
};

// Where the win cycle draws a cell's movie: at the symbol scale and in place, or, zoomed outside transitions, at the zoom's
// scale and shift on the rule's layer above the higher of the symbol movies and the bezel.
struct CellMovie {
    host::Point scale{1, 1}, offset;
    int depth = 0;
};

// The placement of the movie `name` at a cell (both from 1) on `layer`, the symbol-animation layer without one; zoomed with
// the layout's glow on, the glow of a given movie is drawn beneath it.
CellMovie PlaceCellMovie(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer,
                         const WinSymbolMovie& rule = {});
// Draws the movie so placed, or, where the symbol assets lack it or `still` asks for it, the still of that name. A movie
// that has ended is rewound with the win cycle's others, bar the bonus symbol's own where the rule holds it.
void AnimateCellMovie(WinCycle& self, int reel, int segment, std::string_view name, const CellMovie& place, const WinSymbolMovie& rule = {},
                      bool still = false);

// The common DrawSymbolMovieAtPosition, by that rule: the placement, then the movie where it has a name.
void DrawWinSymbolMovie(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer, const WinSymbolMovie& rule);

}  // namespace rw
