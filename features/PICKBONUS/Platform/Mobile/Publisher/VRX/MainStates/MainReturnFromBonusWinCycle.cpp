// After a pick, the return win cycle puts the held level-up awards onto the queue, and once its presentation is complete it
// asks for the level-up pop-ups and then for the big-win pop-up of the pick win.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

// The return entered from the outro of a pick in the main game follows no free spins.
struct AfterMainPick : Extension<rw::State> {
    bool set = false;
};

void QueueHeld(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    Game& game = self.game;
    if (!IsNamed(last, "levelUp") && !IsNamed(last, "paytable") && !(last && last->SuspendedState))
        self.Ext<AfterMainPick>().set = IsNamed(last, "PickOutro") && game.StageName() == "Main";
    if (!IsNamed(last, "levelUp") && game.MetaGame) {
        PickBonus& pick = PickBonusOf(game);
        MetaGame::Packet& packet = game.MetaGame->XP_PACKET;
        const auto queue = [](std::deque<QueuedLevelUp>& levelUps, const Money& credits, int spins) {
            if (credits <= 0 || levelUps.empty()) return;
            levelUps.front().credits += credits;
            levelUps.front().spins += spins;
        };
        queue(packet.player.levelUps, pick.PickPlayerCreditLevelupAward, pick.PickPlayerSpinsLevelupAward);
        queue(packet.game.levelUps, pick.PickGameCreditLevelupAward, pick.PickGameSpinsLevelupAward);
    }
    previous(self, last);
}

// Whatever state comes next but a new spin: the new bet has taken the bet and asked the host already, and a pop-up put
// before it would leave that request to a second one when the pop-up gives the return back.
bool PickPresented(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    return game.StageName() == "Main" && MainActIsLastWithoutNextStage(game) && PresentationReported(game) &&
           !game.RollupPlayer->IsRollingUp() && next != "wait" && next != "spin";
}

Ref<rw::State> PickPopups(Previous<&rw::State::DeriveNextState> previous, rw::State& state, std::string_view name) {
    Ref<rw::State> next = previous(state, name);
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    const PickBonus& pick = PickBonusOf(game);
    const bool tournament = TournamentEnabled(game);
    if (!next || !pick.AfterPick || tournament || !self.IsPresentationComplete(next->Name)) return next;
    std::string nextName = game.MainStates.winCycle->HandleLevelUp(next->Name);
    LevelUpPopup* const popup = LevelUpPopups(game);
    const Money bet = game.Utility().GetBet();
    if (popup && !popup->BigWinPopupDone && bet > 0 && pick.Win / bet >= popup->BonusWinThreshold) {
        popup->showBigWinPopup = true;
        popup->BigWinAmount = game.CurrentAct().win;
        popup->IsBigWin = pick.Win / bet >= popup->BigWinThreshold;
        popup->returnFromBonus = true;
        nextName = "levelUp";
    }
    return nextName == next->Name ? next : game.SlotState->DeriveNextState(state, nextName);
}

// The bonus win meter still holds an earlier spin's free spins after a pick in the main game: no bonus total of this spin is
// measured, and the pick's own pop-up speaks.
Money BonusWinOfThisSpin(Previous<&WinValue::GetWinValue> previous, rw::State& self) {
    return self.Ext<AfterMainPick>().set ? Money() : previous(self);
}

void Load(Game& game) {
    const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle;
    if (!state) return;
    state->Ext<WinValue>().GetWinValue.Wrap(BonusWinOfThisSpin);
    state->OnStateStart.Wrap(QueueHeld);
    state->IsPresentationComplete = PickPresented;
    state->DeriveNextState.Wrap(PickPopups);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
