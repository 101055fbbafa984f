// While a pick is pending, input in the return win cycle does not act as from idle: a spin press there would ask the host
// for a new paid spin. It starts the pick instead, and the platform's exits lead into it.
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

bool NotWhilePickPending(Previous<&IdleDerive::UseIdleDerive> previous, State& self, std::string_view name) {
    return PickStageOf(self.game).pickWin <= 0 && previous(self, name);
}

void Load(Game& game) {
    const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle;
    if (!state) return;
    state->Ext<IdleDerive>().UseIdleDerive.Wrap(NotWhilePickPending);
    ReturnLeadsIntoPendingPick(game);
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
