// The tumbling pack's main root: the tumbler, the explode state and the reveal states.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"ReelTumbler", "MainStates/MainExplode", "MainStates/MainReveal"});
    game.MainUtility->tumbling = false;
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
