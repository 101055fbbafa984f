// The bonus winCycle keeps the win boxes and banners of the spin up.
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

Ref<State> Frame(State& self) {
    return DrawnWithWinBoxes(self, self.Parent("InARowBonus.winCycle").CallFor(self));
}

void Load(Game& game) {
    ExtendWithWinBoxes(game, "winCycle", "InARowBonus.winCycle", Frame);
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
