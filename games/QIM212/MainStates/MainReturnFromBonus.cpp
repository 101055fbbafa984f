// Back from the free games the bonus symbols loop the return movie under the transition, and the win cycle cycles the
// awards again with the bonus symbol as the highest win.
#include <utility>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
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

// The state's own frame: it waits for the transition, shows the bonus symbols' movie once more, and goes to the win cycle,
// which cycles the awards again, or to the return win cycle. Only the road to the return win cycle gives the player's
// input back here.
Ref<State> Return(ReturnFromBonus& self) {
    Game& game = self.game;
    if (host::Act* const act = game.FindCurrentAct("Main")) act->nextStageKey.reset();
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    if (game.TransitionPlaying || game.CurrentTransition) return self.DeriveNextState("returnFromBonus");
    self.TransitionCallback();
    if (!self.GoToWinCycle()) {
        game.Platform->Input->Enable(true);
        return self.DeriveNextState("returnFromBonusWinCycle");
    }
    StageUtility& main = *game.MainUtility;
    main.returnFromBonus = true;
    main.highestWin = game.Stage->GetBonusSymbol();
    main.allAwardsShown = false;
    // A bonus win that a post-roll-up layout held back is paid in once, as the framework's return does.
    if (self.CreditBonusWin && !std::exchange(self.bonusWinCredited, true)) self.CreditBonusWin();
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.exec = Return;
    state.TransitionCallback = [](State& self) { LoopBonusMovie(self.As<ReturnFromBonus>()); };
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
