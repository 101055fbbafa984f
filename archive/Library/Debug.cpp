// The older generation's debug switches start off, and it has no short award list.
#include "common/Library/Debug.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Print("Debug library loaded.");
    game.Debug->Flags = {};
}

const Module module{"Library/Debug", Load};

}  // namespace
}  // namespace rw
