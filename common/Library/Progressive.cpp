// The progressive jackpots: the meters and their display, the server's callbacks, and the presentation of what lands.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Library/ProgressiveHelper", "Library/ProgressiveSetup"});
}

const Module module{"Library/Progressive", Load};

}  // namespace
}  // namespace rw
