// The pick-of-a-major pack's start-up.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("MainStates/PickBonusMajor");
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
