#pragma once

#include "common/Platform.h"

namespace rw {

struct Game;

// The reel window of the current settings: from the reel start, the reels side by side and the rows of reel 3 (or of the last
// reel of a narrower game) one under another, with the dividers between; widened to whole pixels when asked.
Area MobileReelArea(Game& game, bool wholePixels);

}  // namespace rw
