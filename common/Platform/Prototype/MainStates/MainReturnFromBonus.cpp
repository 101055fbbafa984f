// While the main stage shows the return from the bonus, the player's input acts as in idle once no transition plays.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

// A layer's rule set before the platform loads stands too: a pack may hold the return's input for a reason of its own.
bool NoTransition(Previous<&IdleDerive::UseIdleDerive> previous, State& self, std::string_view name) {
    return !self.game.TransitionPlaying && (!previous || previous(self, name));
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
    state->Ext<IdleDerive>().UseIdleDerive.Wrap(NoTransition);
}

}  // namespace rw
