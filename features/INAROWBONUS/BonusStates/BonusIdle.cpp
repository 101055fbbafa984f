// The bonus idle keeps the win boxes and banners of the last spin up.
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

Ref<State> Frame(State& self) {
    return DrawnWithWinBoxes(self, self.Parent("InARowBonus.idle").CallFor(self));
}

void Load(Game& game) {
    ExtendWithWinBoxes(game, "idle", "InARowBonus.idle", Frame);
}

const Module module{"BonusStates/BonusIdle", Load};

}  // namespace
}  // namespace rw
