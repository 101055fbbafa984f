// The win cycle of the bonus win takes the idle input rules in a tumbling game neither, and takes them from the idle state's
// own exit, so that a layer's idle exit holds here too. Its win box is the interface's.
#include "archive/Platform/Prototype/OlderPrototype.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

bool NotTumbling(Previous<&IdleDerive::UseIdleDerive> previous, State& self, std::string_view name) {
    return !self.game.Utility().tumbling && previous(self, name);
}

void Load(Game& game) {
    const Ref<State> state = game.MainStates.Find("returnFromBonusWinCycle");
    if (!state) return;
    IdleDerive& idle = state->Ext<IdleDerive>();
    idle.UseIdleDerive.Wrap(NotTumbling);
    idle.IdleName = IdleStateName;
    SetPrototypeWinBox(state->As<WinCycle>());
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace

std::string IdleStateName(State& self, std::string_view name) {
    const Ref<State> idle = self.game.MainStates.Find("idle");
    const Ref<State> next = idle ? idle->DeriveNextState(name) : nullptr;
    return next ? next->Name : std::string(name);
}

}  // namespace rw
