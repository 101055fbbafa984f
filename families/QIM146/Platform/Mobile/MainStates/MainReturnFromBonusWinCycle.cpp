// While a pick is pending, input in the return win cycle does not act as from idle: a spin press there would ask the host
// for a new paid spin. It starts the pick instead: the platform's exit ends in the family's, which leads into it.
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

bool NotWhilePickPending(Previous<&IdleExit::IdleCheck> previous, State& self) {
    return PickStageOf(self.game).pickWin <= 0 && previous(self);
}

void Load(Game& game) {
    const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle;
    if (!state) return;
    state->Ext<IdleExit>().IdleCheck.Wrap(NotWhilePickPending);
}

const Module module{"Platform/Mobile/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
