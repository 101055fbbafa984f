// A tumbling act leaves the win cycle for the explosion even when it leads into the free games, so that the reveal runs
// before them.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.winCycle->FinishActAlternativeCheck = [](WinCycle& self) { return self.game.Utility().tumbling; };
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
