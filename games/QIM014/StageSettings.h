#pragma once

#include <string_view>

#include "common/Game.h"

namespace rw {

// One stage's 16:9 record from the layout tags of that stage ("MAIN" or "BONUS"): its cells, its bezel as the one background
// of the game, and its movie scale from the layout.
void LoadStageSettings(Game& game, std::string_view stage);

}  // namespace rw
