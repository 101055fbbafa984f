#pragma once

#include "common/Library/Settings.h"

namespace rw {

// Keys of the family's settings that its modules do not read, for the games and the host: `settings.Ext<AddedKeys>()`.
struct AddedKeys {
    Point bonusBezel{112, 72};
    Point transitionMathsOffset{0, -180};
    Point celebrationScaling{1366.0 / 640, 768.0 / 480};
    // torrikSymbol12 to torrikSymbol19: where the eight torrik symbols fly to.
    List<Point> torrikSymbols;
    // The bonus stage's alone.
    std::optional<Point> symbolAnimationOffsets;
};

// The family's differences from the 16:10 five-by-three template, which the settings of both stages share.
void ApplyFamilySettings(Game& game, Settings& settings);

}  // namespace rw
