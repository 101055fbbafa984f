#pragma once

#include <string_view>

#include "common/Game.h"
#include "common/Library/Settings.h"

// QIM092's two settings modules share the record of oversized-symbol family QIM023, each point read by its own axis, with
// both stages' backgrounds sized and placed by layout tags.
namespace rw {

void ApplyGameSettings(Game& game, Settings& settings, std::string_view mainBackground, std::string_view bonusBackground);

}  // namespace rw
