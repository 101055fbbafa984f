#pragma once

#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// The differences of both of the game's settings modules from the family's records: the symbol images' size, each stage's
// bezel over a 1366 by 768 source, the main entry from `mainBezel`, and the animation scales the family leaves out.
void ApplyQIM128Settings(Game& game, Settings& settings, std::string_view mainBezel);

}  // namespace rw
