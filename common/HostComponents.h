#pragma once

#include "common/Game.h"

namespace rw {

// `game.Ext<HostComponents>()`: the one entry point that registers the host's presentation components, called once after
// every layer's "MakeComponents" module has run. A layer that sets it replaces what an earlier layer set, so a game
// registers only the components of the last layer to set it; a module that registers a component as it loads adds to
// them instead.
struct HostComponents : Extension<Game> {
    GAME_HOOK(MakeComponents, void());
};

}  // namespace rw
