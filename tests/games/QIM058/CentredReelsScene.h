#pragma once

#include <vector>

#include "common/Library/Settings.h"

namespace rw::test {

// A scene of cells 136.4 high from a fractional corner, on which the five-reel screens of 3, 4, 5, 4 and 3 rows show how
// they centre and floor their rows, and movies of their own scale.
inline constexpr const char* CentredReelsScene = R"(
[layout.SYMBOL]
WIDTH = "224"
HEIGHT = "136.4"
[layout.REELS_TOP_LEFT]
X = "150.5"
Y = "60.7"
[layout.DIVIDER]
WIDTH = "6"
[layout.SYMBOL_ANIM_SCALE]
X = "1.25"
Y = "0.75"
)";

// The tops of a reel's cells.
inline std::vector<double> Rows(const Settings& settings, int reel) {
    std::vector<double> rows;
    for (const CellPoint& cell : settings.reel[reel]) rows.push_back(cell.y);
    return rows;
}

}  // namespace rw::test
