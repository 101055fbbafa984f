// The pack's main root: the reveal state.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("MainStates/MainMysteryStacks");
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
