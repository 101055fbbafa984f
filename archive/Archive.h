#pragma once

#include <string_view>

#include "common/Game.h"
#include "core/Object.h"

// The older generation of the framework: a base layer of its own that borrows the current one's modules where they are the
// same (Borrowed.cpp) and patches those that differ. Its objects are the current types; what only it has lives here.
namespace rw {

class OlderShadowStateLibrary;

// The older generation's globals: `game.Ext<OlderGeneration>()`.
struct OlderGeneration : Extension<Game> {
    // Old game modules call it with a module's name; it does nothing.
    HOOK(checkRequire, void(std::string_view module));
    // The older root's start-up checks, which later layers replace.
    HOOK(superSymbolsInUse, bool());
    // The platform loader's start-up: a `Platform` record afresh, with the host's platform and publisher.
    HOOK(InitializeGlobalTables, void());
    // The shadow-state library ("Library/ShadowState"), beside the current one in `game.ShadowState`.
    Ref<OlderShadowStateLibrary> ShadowState;
};

}  // namespace rw
