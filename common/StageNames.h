#pragma once

#include "common/Game.h"

namespace rw {

// `game.Ext<StageNames>()`: the launch step after which the stage objects answer their names themselves.
struct StageNames : Extension<Game> {
    // The main stage answers "Main" and the bonus stage, where the game has one, "Bonus", whatever they were called before.
    GAME_HOOK(OptimizeCallsToC, void());
};

}  // namespace rw
