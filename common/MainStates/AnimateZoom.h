#pragma once

#include "host/Screen.h"

namespace rw {

struct Animate;

// The animate state's zoom of this frame, alike on both axes: 1 plus the layout's curve (PRESENTATION.ANIMATE.ZOOM) over
// `ScaleDuration` from the state's start, times `ScalePercent`; kept in `zoomScale` for the rest of the frame. The common
// `GetScale` first takes the drawn movie's length as the duration and arms the time-out at it.
host::Point LayoutZoomScale(Animate& state);

}  // namespace rw
