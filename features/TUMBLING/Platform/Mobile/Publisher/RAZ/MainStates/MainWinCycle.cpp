// On RAZ the win cycle leaves a tumbling act for the explosion by itself, with the interface held inactive meanwhile; the
// members of that exit are set as on the other publishers, for the layers that ask them.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool ShouldTransitionStates(Previous<&WinCycle::ShouldTransitionStates> previous, WinCycle& self, std::string_view next, bool downward) {
    return previous(self, next, downward) || ((next == self.Name || next == "invalid") && SlamToExplode(self.game));
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->ShouldTransitionStates.Wrap(ShouldTransitionStates);
    ExplodeExitOnTap(*winCycle);
    InactiveWhileTumbling(*winCycle);
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
