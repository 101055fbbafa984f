// The pack's root loads its state.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("IncreasingMultipliers");
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
