// The bonus animate keeps the win boxes and banners of the spin up.
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

Ref<State> Frame(State& self) {
    return DrawnWithWinBoxes(self, self.Parent("InARowBonus.animate").CallFor(self));
}

void Load(Game& game) {
    ExtendWithWinBoxes(game, "animate", "InARowBonus.animate", Frame);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
