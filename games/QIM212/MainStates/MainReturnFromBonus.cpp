// Back from the free games the bonus symbols loop the return movie under the transition, and the win cycle cycles the
// awards again with the bonus symbol as the highest win.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The transition calls this every frame after the stages have swapped, and the state once more when it is over.
void LoopBonusMovie(ReturnFromBonus& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    WinCycle& winCycle = *game.MainStates.winCycle;
    ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (!CellCarries(game, reel, segment, "Bonus")) return;
        winCycle.DrawBackgroundOverlay(reel, segment);
        if (!game.Symbol->Animate(reel, segment, self.BonusMovie)) SymbolSurface(game).RewindMovie(self.BonusMovie);
        utility.AnimateMatrix.Grow(reel).Grow(segment) = true;
        cell.animatedWin = true;
    });
}

Ref<State> Return(Previous<&State::exec> previous, State& self) {
    Ref<State> next = previous(self);
    if (IsNamed(next.get(), "winCycle")) self.game.MainUtility->allAwardsShown = false;
    return next;
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.exec.Wrap(Return);
    state.TransitionCallback = [](State& self) { LoopBonusMovie(self.As<ReturnFromBonus>()); };
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
