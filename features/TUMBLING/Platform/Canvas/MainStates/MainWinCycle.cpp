// On the web canvas a tumbling act's win cycle, once the player ends it, leads to the explosion while the cascade goes on,
// with the interface held inactive; an act that leads to another stage is finished as usual.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// Nothing on the canvas asks for the explosion by a tap, so there is no request to clear.
std::optional<std::string> FinishActAlternative(WinCycle& self) {
    return LeaveForExplode(self.game);
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->FinishActAlternativeCheck = [](WinCycle& self) { return ExplodeExit(self.game); };
    winCycle->FinishActAlternative = FinishActAlternative;
    InactiveWhileTumbling(*winCycle);
}

const Module module{"Platform/Canvas/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
