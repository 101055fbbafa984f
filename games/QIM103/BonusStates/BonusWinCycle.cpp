// Under a transition the bonus win cycle draws its current award without marking its cells, so that the symbols keep the
// winning marks of the last award the win cycle itself showed.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawAwardUnmarked(WinCycle& self) {
    if (const Award* const award = self.game.CurrentAward()) self.DrawAward(*award);
}

void Load(Game& game) {
    if (const Ref<WinCycle> winCycle = game.BonusStates.winCycle) winCycle->TransitionCallback = DrawAwardUnmarked;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
