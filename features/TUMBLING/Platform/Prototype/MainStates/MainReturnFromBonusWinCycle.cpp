// While the stage tumbles, the win cycle after the bonus does not hand spin input to the idle state's exit.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void Load(Game& game) {
    WithoutIdleInputWhileTumbling(game.MainStates.returnFromBonusWinCycle);
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
