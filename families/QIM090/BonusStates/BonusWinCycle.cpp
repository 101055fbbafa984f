// Under a transition (the retrigger pop-up, the mathscreen) the free games' win cycle draws its current award as it was
// marked, without marking it again.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawCurrentAward(WinCycle& self) {
    Game& game = self.game;
    if (game.CurrentAct().awards.empty()) return;
    if (const host::Award* const award = game.CurrentAward()) self.DrawAward(*award);
}

void Load(Game& game) {
    game.BonusStates.winCycle->TransitionCallback = DrawCurrentAward;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
