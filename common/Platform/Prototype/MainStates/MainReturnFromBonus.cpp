// While the main stage shows the return from the bonus, the player's input acts as in idle once no transition plays.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

bool NoTransition(State& self, std::string_view) {
    return !self.game.TransitionPlaying;
}

void Load(Game& game) {
    ReturnFromBonusAsIdle(game, DeriveAsIdle<IdleExitName>);
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonus", Load};

}  // namespace

void ReturnFromBonusAsIdle(Game& game, Ref<State> (*derive)(Previous<&State::DeriveNextState>, State&, std::string_view)) {
    const Ref<State> state = game.MainStates.Find("returnFromBonus");
    if (!state) return;
    state->DeriveNextState.Wrap(derive);
    state->Ext<IdleDerive>().UseIdleDerive = NoTransition;
}

}  // namespace rw
