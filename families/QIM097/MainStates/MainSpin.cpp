// The spin state: no smart movie's routine outlasts its decision to move on.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/Spin.h"

namespace rw {
namespace {

// Once the spin has decided to move on, no smart movie may hold it: its routines end with the decision.
std::string LeaveWithoutRoutines(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    std::string next = previous(self);
    StateMachine& machine = *self.game.SlotState;
    if (next != self.Name && machine.HasRoutines(self)) machine.DropRoutines(self);
    return next;
}

void Load(Game& game) {
    game.MainStates.spin->DetermineNextState.Wrap(LeaveWithoutRoutines);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
