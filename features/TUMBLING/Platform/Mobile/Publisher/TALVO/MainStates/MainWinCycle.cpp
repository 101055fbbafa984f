// On TALVO a tumbling act's win cycle leads to the explosion while the cascade goes on, with the interface held inactive.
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

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
