// The bonus stage's advance state, inserted before its win cycle.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusStates/BonusAdvance");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
