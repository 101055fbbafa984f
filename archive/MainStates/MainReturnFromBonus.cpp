// The older return from the bonus dims the reels in its own frame, and the transition's call does nothing; it enables the
// input as it moves on, whatever the roll-up; a tumbling game goes on in the ordinary win cycle with the bonus symbol's
// sounds and its awards still to be shown; and its bonus symbols show "B1LoopNoText". The bonus win goes on the awards as
// the current return puts it there: once, not again when the return is left for the pay table and comes back.
#include <utility>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool GoToWinCycle(ReturnFromBonus& self) {
    return self.game.MainUtility->tumbling;
}

void TransitionCallback(ReturnFromBonus&) {}

Ref<State> Return(ReturnFromBonus& self) {
    Game& game = self.game;
    if (host::Act* const act = game.FindCurrentAct("Main")) act->nextStageKey.reset();
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    if (game.LYT.IsSet("WINCYCLE.SHOW_DIM")) game.Platform->UI->DrawDimOnReelArea(game.Layer("SymbolAnimation"));
    if (game.TransitionPlaying || game.CurrentTransition) return self.DeriveNextState("returnFromBonus");
    if (!self.GoToWinCycle()) {
        game.Platform->Input->Enable(true);
        return self.DeriveNextState("returnFromBonusWinCycle");
    }
    StageUtility& main = *game.MainUtility;
    main.highestWin = game.Stage->GetBonusSymbol();
    main.allAwardsShown = false;
    // The ordinary win cycle credits nothing of the bonus: what post roll-up held back is paid in here, once, or the credit
    // meter would stay short of the host's balance.
    if (!std::exchange(self.bonusWinCredited, true)) self.CreditBonusWin();
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.exec = Return;
    state.TransitionCallback = TransitionCallback;
    state.GoToWinCycle = GoToWinCycle;
    state.BonusMovie = "B1LoopNoText";
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
