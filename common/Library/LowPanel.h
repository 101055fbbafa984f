#pragma once

#include "common/Library/Settings.h"

namespace rw {

// The 16:10 five-by-three template's panel set lower and narrower, as games of 3-4-5-4-3 reels on that template have it:
// the credit, win and bet meters with their texts, the free-spin counters, the three message areas, the double-up button
// without its touch size, and the denomination button moved in.
void PlaceLowPanel3x5(Settings& settings);

}  // namespace rw
