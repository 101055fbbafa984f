#pragma once

#include <string_view>

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {

// Plays the music "Underscore" looped on the stage and, when the layout sets the underscore's loop and its start is above 0,
// loops the voice between the points of the kind ("BASE" or "BONUS"): SOUND.<kind>_UNDERSCORE_LOOP_START and _END.
host::Voice PlayLoopedUnderscore(Game& game, GameStage& stage, std::string_view kind);

}  // namespace rw
