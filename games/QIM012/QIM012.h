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

// Gives the record that geometry and its keys, with the win box's source size, rebuilt by every calculation of the main cells.
void AddBonusGeometry(Settings& settings, Point winBox);

}  // namespace rw
