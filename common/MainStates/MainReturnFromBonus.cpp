// "returnFromBonus": the main stage under the end of the transition out of the bonus, and the bonus win put on the award
// that triggered it.
#include <utility>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

bool GoToWinCycle(ReturnFromBonus&) {
    return false;
}

void TransitionCallback(ReturnFromBonus& self) {
    Game& game = self.game;
    if (self.GoToWinCycle()) {
        game.States().winCycle->TransitionCallback();
    } else if (game.LYT.IsSet("WINCYCLE.SHOW_DIM")) {
        game.Platform->UI->DrawDimOnReelArea(game.Layer("SymbolAnimation"));
    }
}

// A bonus award that paid nothing takes the bonus win; one that pays keeps its pay, and a copy at the end carries the bonus win.
void UpdateAwardList(ReturnFromBonus& self, List<host::Award>& awards, const Money& bonusWin) {
    const int count = awards.size();
    for (int index = 1; index <= count; ++index) {
        host::Award& award = awards[index];
        if (!self.CarriesBonusWin(award)) continue;
        if (award.win == 0) {
            award.win = bonusWin;
            award.bonusexplicit = true;
        } else {
            host::Award carrier = award;
            carrier.win = bonusWin;
            carrier.bonusexplicit = true;
            awards.push_back(std::move(carrier));
        }
    }
}

bool CarriesBonusWin(ReturnFromBonus& self, const host::Award& award) {
    Game& game = self.game;
    return award.type == game.Stage->GetBonusSymbol() || game.Symbol->Attr(award.type, "Bonus");
}

// Left for the pay table, the return comes back and ends again: the bonus win goes on the awards at the end that leaves it.
// Left for a new spin, it presents no more, and the act may be the new spin's already.
void OnStateEnd(ReturnFromBonus& self, State* next) {
    if (IsInterruption(next) || IsNewSpin(next)) return;
    if (host::Act* const act = self.game.FindCurrentAct("Main")) self.UpdateAwardList(act->awards, self.freeGamesWin);
}

Ref<State> Return(ReturnFromBonus& self) {
    Game& game = self.game;
    if (host::Act* const act = game.FindCurrentAct("Main")) act->nextStageKey.reset();
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    self.TransitionCallback();
    if (game.TransitionPlaying || game.CurrentTransition) return self.DeriveNextState("returnFromBonus");
    std::string next = "returnFromBonusWinCycle";
    if (self.GoToWinCycle()) {
        next = "winCycle";
        StageUtility& main = *game.MainUtility;
        main.returnFromBonus = true;
        main.highestWin = game.Stage->GetBonusSymbol();
        main.allAwardsShown = true;
        // The ordinary win cycle credits nothing of the bonus: what the post-roll-up switches held back is paid in here,
        // once, as the return win cycle would have paid it.
        if (self.CreditBonusWin && !std::exchange(self.bonusWinCredited, true)) self.CreditBonusWin();
    }
    // With the win credited during the bonus no roll-up is left to wait for.
    if (!game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE") && !game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE"))
        game.Platform->Input->Enable(true);
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    const Ref<ReturnFromBonus> state = game.Make<ReturnFromBonus>("returnFromBonus");
    state->exec = Return;
    state->TransitionCallback = TransitionCallback;
    state->GoToWinCycle = GoToWinCycle;
    state->OnStateEnd = OnStateEnd;
    state->CarriesBonusWin = CarriesBonusWin;
    state->UpdateAwardList = UpdateAwardList;
    state->BonusMovie = game.LYT.Text("PRESENTATION.RETURN_FROM_BONUS_MOVIE", "");
    game.MainStates.returnFromBonus = state;
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
