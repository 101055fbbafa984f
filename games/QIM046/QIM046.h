#pragma once

#include <string_view>

#include "common/Library/Settings.h"

// Game QIM046: five reels of three rows on the 16:10 screen, with a settings module for each stage that reads the layout
// tags of its stage.
namespace rw {

// The stage's record, from the 16:9 five-by-four template with the tags that end in the stage's suffix ("_MAIN" or
// "_BONUS"): one background for every stage, rows on whole pixels, movies at the layout's scale.
Settings& MakeStageSettings(Game& game, std::string_view suffix);

}  // namespace rw
