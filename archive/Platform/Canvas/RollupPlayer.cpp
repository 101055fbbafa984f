// The canvas's roll-up overload is the phone's: the experience bars follow each roll-up.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("Platform/Mobile/RollupPlayer");
}

const Module module{"Platform/Canvas/RollupPlayer", Load};

}  // namespace
}  // namespace rw
