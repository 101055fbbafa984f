#pragma once

#include "common/Library/Settings.h"

namespace rw::QIM211 {

// What this game's settings add to the family's: `settings.Ext<GameSettings>()`.
struct GameSettings : Extension<Settings> {
    // The credit text of the pick cells: its offset from the cell's point, its scale and its letter spacing.
    struct Font {
        int xOffset = 0, yOffset = 0;
        double xScale = 1, yScale = 1;
        int fontSpace = 0;
    } PBFont;
};

}  // namespace rw::QIM211
