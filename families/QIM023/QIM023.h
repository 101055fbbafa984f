#pragma once

#include "common/Library/Settings.h"

namespace rw {

// The family's differences from the 16:10 five-by-three template, which the settings of both stages share.
// Its own keys, which the family's modules do not read, travel in `settings.Keys` for the games and the host: points as
// tables of "x" and "y".
// The family reads the symbol height and the torriks' y through the horizontal query; with `ownAxes` each is read by its
// own axis, as game QIM092 reads them.
void ApplyFamilySettings(Game& game, Settings& settings, bool ownAxes = false);

}  // namespace rw
