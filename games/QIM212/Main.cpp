// The game's art names sprites and movies that not every symbol has: the console stays quiet about them.
#include "common/Game.h"
#include "common/Library/Debug.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
