// A swipe, a slam or a gaffe hold that ends the main act leads into the wheel while it waits.
#include "common/Game.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

void Load(Game& game) {
    if (game.MainStates.winCycle) LeaveForTheWheel(*game.MainStates.winCycle);
}

const Module module{"Platform/Prototype/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM243
