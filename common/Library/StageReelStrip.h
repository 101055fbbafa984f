#pragma once

#include "common/Library/Settings.h"

namespace rw {

// Places the reel area at the scene "REELS_TOP_LEFT": at "BONUS_X" and "BONUS_Y" for the bonus stage, else at "X" and "Y";
// for layouts whose free games stand elsewhere in the same window, before the cells are placed from the corner.
void PlaceReelStripForStage(Settings& settings, bool bonus);

}  // namespace rw
