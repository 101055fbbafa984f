// After the bonus the cabinet leaves as its idle does, or in the fortune game as its win cycle does, which hands back to the
// stake pick.
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(State& self, std::string_view proposed) {
    Game& game = self.game;
    std::string next(proposed);
    if (!game.TransitionPlaying && !game.Utility().tumbling && !game.RollupPlayer->IsRollingUp()) {
        const Ref<State> exit = Fortune(game).inFortuneSpin ? Ref<State>(game.MainStates.winCycle) : game.MainStates.Find("idle");
        const Ref<State> chosen = exit ? exit->DeriveNextState(next) : nullptr;
        if (chosen) next = chosen->Name;
    }
    if (next != "returnFromBonusWinCycle" || game.Platform->Input->SpinPressed() || game.PENDING_PAYTABLE_STATE_REQUEST)
        if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    return game.SlotState->DeriveNextState(self, next);
}

void Load(Game& game) {
    if (const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle) state->DeriveNextState = DeriveNextState;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
