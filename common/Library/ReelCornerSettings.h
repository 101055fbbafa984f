#pragma once

#include "common/Library/Settings.h"

namespace rw {

// What the games that draw their own panel change alike: symbol movies offset and scaled by the layout, transitions at the
// reels' corner, grouped paylines, and no meter panel, buttons or symbol offsets.
void ReelCornerSettings(Settings& settings);

// The cell, the symbol art (its movies of the stills' size, so that they scale alike) and the dividers as plain numbers of
// the layout, and the free games' own bezel: what such games read of the layout besides.
void LayoutCellSettings(Settings& settings);

}  // namespace rw
