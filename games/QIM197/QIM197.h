#pragma once

#include "common/Library/Settings.h"

namespace rw {

// What both stages' records of the game share beyond the family's 16:9 rules: symbol art of 212 by 144, the "GAME_BG"
// background for both stages, with `source` the size of its image, and no animation scales.
void ApplyQIM197Settings(Game& game, Settings& settings, const BackgroundSize& source);

}  // namespace rw
