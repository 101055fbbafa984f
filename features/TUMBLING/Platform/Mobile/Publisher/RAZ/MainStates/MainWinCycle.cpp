// On RAZ the win cycle leaves a tumbling act for the explosion by itself; the pack holds the interface inactive meanwhile.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<WinCycle> winCycle = game.MainStates.winCycle) InactiveWhileTumbling(*winCycle);
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
