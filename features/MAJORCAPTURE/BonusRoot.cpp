// The free spins carry the capture chain.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("MajorCapture");
}

const Module module{"BonusRoot", Load};

}  // namespace
}  // namespace rw
