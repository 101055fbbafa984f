// After the outro, the return-from-bonus win cycle rolls the pick win up when the layout asks for it after the outro, and its
// message swap shows the act's total after a pick.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainStates.returnFromBonusWinCycle.PickBonus";

// A pick act that also leads to the free games comes here with the key that the outro restored, and nothing else would act
// on it: once the pick win has rolled up, the act is finished as the win cycle's exit finishes it (a level-up that holds
// the act back shows first), before the frame's exit could take a spin press for a new spin.
Ref<rw::State> Frame(Previous<&rw::State::exec> previous, rw::State& self) {
    Game& game = self.game;
    const PickBonus& pick = PickBonusOf(game);
    if (pick.RollupAfterOutro) game.RollupPlayer->Update();
    if (pick.AfterPick && game.CurrentAct().nextStageKey && !game.RollupPlayer->IsRollingUp() && !game.TransitionPlaying) {
        std::string next = (*game.Utility().finishAct)(false);
        const WinCycle& winCycle = *game.MainStates.winCycle;
        if (next == "invalid" && winCycle.HandleLevelUp) next = winCycle.HandleLevelUp(self.Name);
        if (next != "invalid" && next != self.Name) {
            // The earlier body does not run in the frame that leaves: the stage is drawn here, as the return from the
            // bonus draws it, or the frame would show nothing.
            StageUtility& stage = game.Utility();
            stage.CommonRender();
            stage.DrawSymbols();
            return game.SlotState->DeriveNextState(self, next);
        }
    }
    return previous(self);
}

bool ComingBack(const rw::State* previous) {
    return (previous && previous->SuspendedState) || IsNamed(previous, "paytable") || IsNamed(previous, "levelUp");
}

// What of the pick win is not on the meters yet goes there now, with its roll-up.
void OnStateStart(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    previous(self, last);
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    if (ComingBack(last) || !pick.RollupAfterOutro || !pick.AfterPick) return;
    const Money rest = pick.Win - pick.CountedWin;
    SettlePickWin(game);
    game.RollupPlayer->Start(rest, game.Utility().GetBet(), std::nullopt);
}

void SwapMessage(Game& game, const EventArgs&) {
    WinCycleMessages& messages = game.Ext<WinCycleMessages>();
    const PickBonus& pick = PickBonusOf(game);
    SystemTextUpdate& text = *game.SystemText->Update;
    const Money& bonusWin = game.BonusUtility ? game.BonusUtility->winMeter : Money();
    if (!messages.showingGameOver) {
        text.GameOverWinCycle();
        messages.showingGameOver = true;
    } else if (bonusWin > 0 && !pick.AfterPick) {
        text.ShowTotalWin(bonusWin, false);
        messages.showingGameOver = false;
    } else if (pick.AfterPick) {
        text.ShowTotalWin(game.CurrentAct().win, true);
        messages.showingGameOver = false;
    }
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle = extendWithId(game.MainStates.returnFromBonusWinCycle, Id);
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.exec.Wrap(Frame);
    state.OnStateStart.Wrap(OnStateStart);
    state.HandleSwapMessageLeftBonusReturn = SwapMessage;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
