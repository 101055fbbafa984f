// While the stage tumbles, the canvas's return from the bonus does not hand spin input to the idle state's exit.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void Load(Game& game) {
    WithoutIdleInputWhileTumbling(game.MainStates.returnFromBonus);
}

const Module module{"Platform/Canvas/MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
