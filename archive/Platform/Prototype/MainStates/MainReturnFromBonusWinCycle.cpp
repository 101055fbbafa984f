// The win cycle of the bonus win takes the idle input rules in a tumbling game neither, and its win box is the
// interface's.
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
    state->Ext<IdleDerive>().UseIdleDerive.Wrap(NotTumbling);
    SetPrototypeWinBox(state->As<WinCycle>());
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
