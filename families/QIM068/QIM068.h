#pragma once

#include <optional>
#include <string>

#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {

// A wild super symbol with exactly one row on the reels is a split wild, drawn with one-row art: "<wild>_1x<height>" and
// "Bot" when that row is the reels' first (the block hangs in from above), "Top" when its top row shows at their foot.
// Nothing for any other block.
std::optional<std::string> SplitWildArt(Game& game, int reel, int row, SuperSize size);
// The row part of a split wild's art, "_1x<height>" and "Bot" or "Top"; its movies are "WW" followed by it, whatever the
// wild's own name.
std::optional<std::string> SplitWildRow(Game& game, int reel, int row, SuperSize size);

}  // namespace rw
