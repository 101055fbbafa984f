// The host does not hear that the spin is presented while the return win cycle waits to start a pending pick.
#include "common/MainStates/WinCycle.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

bool NotBeforeThePick(Previous<&WinCycle::IsPresentationComplete> previous, WinCycle& self, std::string_view next) {
    return PickStageOf(self.game).pickWin <= 0 && previous(self, next);
}

void Load(Game& game) {
    if (const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle) state->IsPresentationComplete.Wrap(NotBeforeThePick);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
