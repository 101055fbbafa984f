// After a bonus the win cycle of its total takes the idle exits once quiet, as the phone's does, but in a tumbling game
// never; its win box is the win cycle's.
#include "archive/Platform/Mobile/OlderMobile.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool NotTumbling(Previous<&IdleExit::IdleCheck> previous, State& self) {
    return !self.game.Utility().tumbling && previous(self);
}

void Load(Game& game) {
    const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle;
    if (!state) return;
    state->Ext<IdleExit>().IdleCheck.Wrap(NotTumbling);
    GiveOlderMobileWinBox(*state, game.MainStates.winCycle->DrawWinBox);
}

const Module module{"Platform/Mobile/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
