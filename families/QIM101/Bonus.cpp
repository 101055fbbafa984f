// The free games end in the jackpot ladder when the host sends it.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusStates/BonusJackpot");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
