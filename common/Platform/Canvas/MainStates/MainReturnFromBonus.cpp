// While the main stage shows the return from the bonus, the player's input acts as in idle once no transition plays.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

bool NoTransition(State& self, std::string_view) {
    return !self.game.TransitionPlaying;
}

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    if (!self.Ext<IdleDerive>().UseIdleDerive(name)) return previous(self, name);
    return previous(self, CanvasIdleExitName(self.game, name));
}

void Load(Game& game) {
    const Ref<State> state = game.MainStates.Find("returnFromBonus");
    if (!state) return;
    state->DeriveNextState.Wrap(DeriveNextState);
    state->Ext<IdleDerive>().UseIdleDerive = NoTransition;
}

const Module module{"Platform/Canvas/MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
