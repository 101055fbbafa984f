#pragma once

#include "common/Library/Settings.h"

namespace rw {

// What the five-by-three games that draw their own panel change alike: symbol movies offset and scaled by the layout,
// transitions at the reels' corner, grouped paylines, and no meter panel, buttons or symbol offsets.
void ReelCornerSettings(Settings& settings);

}  // namespace rw
