#pragma once

#include "host/Screen.h"

namespace rw {

struct Animate;

// The animate state's zoom of this frame, alike on both axes: 1 plus the layout's curve (PRESENTATION.ANIMATE.ZOOM) over
// `ScaleDuration` from the state's start, times `ScalePercent`; kept in `zoomScale` for the rest of the frame. The common
// `GetScale` first takes the drawn movie's length as the duration and arms the time-out at it.
host::Point LayoutZoomScale(Animate& state);

// `animate.Ext<ZoomLayerStep>()`, for a base whose zoomed movies go a fixed step above the higher of the symbol movies and
// the bezel. Without it the step is the layout's PRESENTATION.ANIMATE.ZOOM.LAYER_OFFSET, 0 where it gives none.
struct ZoomLayerStep {
    int step = 0;
};

}  // namespace rw
