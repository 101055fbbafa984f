// The bonus stage's "winCycle": a copy of the main win cycle. Its exit rule is the plain resolution, which keeps it; the
// platform's bonus overrides give it the way out.
#include "common/BonusRoot.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

Ref<State> SubDeriveNextState(WinCycle& self, std::string_view name) {
    return self.DeriveNextState(name);
}

void Load(Game& game) {
    if (!game.MainStates.winCycle) return;
    const Ref<WinCycle> winCycle = extendWithId("winCycle", game.MainStates.winCycle, "BonusStates.winCycle");
    winCycle->captureSegment = {.reel = 2, .segment = 1};
    winCycle->DeriveNextState = game.SlotState->DeriveNextState;
    winCycle->SubDeriveNextState = SubDeriveNextState;
    game.BonusStates.winCycle = winCycle;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
