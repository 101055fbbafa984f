// The pick's bookkeeping, board and states.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("MainStates/MainPick");
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
