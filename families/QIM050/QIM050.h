#pragma once

#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// The 16:9 five-by-four record of one stage, from the layout tags of that stage: `suffix` is "_MAIN" or "_BONUS".
void ApplyStageSettings(Game& game, Settings& settings, std::string_view suffix);

}  // namespace rw

namespace rw {

// What the family keeps on the bonus utility for the host's locking-wild and multiplier components.
struct QIM050Bonus {
    Grid<bool> WildMatrix;
    bool skipWinCycle = false;
};

}  // namespace rw
