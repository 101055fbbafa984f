#pragma once

#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// The 16:9 five-by-four record of one stage, but its bezel, from the layout tags of that stage: `suffix` is "_MAIN" or "_BONUS".
void ApplyStageSettings(Game& game, Settings& settings, std::string_view suffix);
// The family's module of each stage: the stage's record, then the main stage's fixed multiplier places and the reduced
// bonus geometry's start, or the bonus stage's multiplier places from the layout.
void ApplyMainSettings(Game& game, Settings& settings);
void ApplyBonusSettings(Game& game, Settings& settings);
// The family's bezel: the "GAME_BEZEL" tag for both stages, with its source image's size.
void ShareGameBezel(Game& game, Settings& settings);

}  // namespace rw

namespace rw {

// What the family keeps on the bonus utility for the host's locking-wild and multiplier components.
struct QIM050Bonus {
    Grid<bool> WildMatrix;
    bool skipWinCycle = false;
};

}  // namespace rw
