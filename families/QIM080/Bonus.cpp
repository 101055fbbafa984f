// The family's bonus start-up: the pick that follows every retrigger.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusStates/BonusPick");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
