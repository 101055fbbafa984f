// The roll-up keeps in step with the framework's own underscore, whatever name an earlier layer gave it.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.RollupPlayer->UnderscoreName = "Underscore";
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
