// Under a transition the free games' win cycle draws nothing of its own: no award highlight or win box shows beneath.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawNothingUnderTransition(WinCycle&) {}

void Load(Game& game) {
    game.BonusStates.Slot<WinCycle>("winCycle")->TransitionCallback = DrawNothingUnderTransition;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
