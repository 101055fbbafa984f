// The free games' win cycle is the main one as this game changed it, its next-state rules and capture cell included.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates.winCycle = extend("winCycle", game.MainStates.Slot<WinCycle>("winCycle"));
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
