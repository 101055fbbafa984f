// The free games' retrigger-limit message.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusStates/BonusRetriggerLimit");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
