// The free spins carry the capture chain, and the older form of its steps for the games that enter them.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"MajorCapture", "BonusStates/BonusCapture"});
}

const Module module{"BonusRoot", Load};

}  // namespace
}  // namespace rw
