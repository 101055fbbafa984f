#pragma once

#include "common/Library/Settings.h"

namespace rw {

// `Settings.Ext<BonusGeometry>()`: QIM012's second reel geometry, rebuilt with the main cells by every calculation. The
// host may place the bonus reels by it; no module of the game reads it.
struct BonusGeometry {
    Point bonusSymbolScale, winBoxScale;
    Grid<CellPoint> bonusReel;
    List<double> bonusDividerX, bonusDividerY;
};

}  // namespace rw
