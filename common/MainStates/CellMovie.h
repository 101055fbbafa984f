#pragma once

#include <optional>
#include <string_view>

#include "host/Screen.h"

namespace rw {

struct WinCycle;

// Where the win cycle draws a cell's movie: at the symbol scale and in place, or, zoomed outside transitions, at the zoom's
// scale and shift on the layer `zoomLayerOffset` above the higher of the symbol movies and the bezel.
struct CellMovie {
    host::Point scale{1, 1}, offset;
    int depth = 0;
};

// The placement of the movie `name` at a cell (both from 1) on `layer`, the symbol-animation layer without one; zoomed with
// the layout's glow on, the glow of a given movie is drawn beneath it.
CellMovie PlaceCellMovie(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer, int zoomLayerOffset);
// Draws the movie so placed, or, where the symbol assets lack it or `still` asks for it, the still of that name. A movie
// that has ended is rewound with the win cycle's others, bar the bonus symbol's own, which holds.
void AnimateCellMovie(WinCycle& self, int reel, int segment, std::string_view name, const CellMovie& place, bool still = false);

}  // namespace rw
