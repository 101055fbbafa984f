// A transition over the win cycle shows the symbols and the interface alone: the award under it is not drawn again.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawNothingUnderTransition(WinCycle&) {}

// The bonus copy of the win cycle, taken after this module, carries it too.
void Load(Game& game) {
    game.MainStates.winCycle->TransitionCallback = DrawNothingUnderTransition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
