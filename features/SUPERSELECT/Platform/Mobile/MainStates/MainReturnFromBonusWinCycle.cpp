// Touch screens give the win cycle after a bonus an exit of their own: the roll-up that the return started keeps moving
// under it too.
#include "common/MainStates/WinCycle.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->DeriveNextState.Wrap(RollingUpEveryFrame);
}

const Module module{"Platform/Mobile/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
