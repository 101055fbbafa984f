#pragma once

#include "common/Library/Settings.h"

// Game QIM022: the spelling-crown family's multiplier pick, paid by a credit roll-up inside the pick, with the bonus reels
// standing elsewhere on the screen than the main reels.
namespace rw {

// Both stages' reel cells: `settings.Ext<StageReels>()`. The bonus origin is `bonusReelStripStart` of the settings; on
// phones and tablets `reel` and `reelStripStart` follow the stage on show, every frame.
struct StageReels : Extension<Settings> {
    Point mainReelStripStart;
    Grid<CellPoint> mainReel, bonusReel;
};

}  // namespace rw
