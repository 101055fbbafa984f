// While the transition back from the free games plays, the award beneath it is drawn as its blocks.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

void DrawCurrentAward(State& self) {
    Game& game = self.game;
    const Ref<WinCycle> cycle = game.MainStates.returnFromBonusWinCycle;
    const host::Award* const award = game.CurrentAward();
    if (cycle && award) cycle->DrawAward(*award);
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->TransitionCallback = DrawCurrentAward;
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
