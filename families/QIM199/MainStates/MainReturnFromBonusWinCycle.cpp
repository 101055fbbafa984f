// After the pick the return win cycle pays the pick awards' win once and rolls the win meter up. A layout that rolls up after
// the bonus with POST_ROLL_UP has the common return pay the bonus win meter: after a pick that meter also holds the spin's
// own win, which its win cycle has credited already, so the pick alone is paid there. A layout that rolls up only part of
// the bonus afterwards (PARTIAL_POST_ROLL_UP) pays the part kept apart, which a pick never has, so the pick is paid here
// there too.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

bool PaysItself(Game& game) {
    return IsPickActNow(game) && !PostRollUpPaysPick(game);
}

// The common body updates the roll-up itself in either post-roll-up layout.
bool UpdatesRollUp(Game& game) {
    return PaysItself(game) && !game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE");
}

void CreditPickOnce(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    Game& game = self.game;
    std::optional<Money>& payout = MainExtrasOf(game).pickPayout;
    if (!payout || !IsPickActNow(game) || !PostRollUpPaysPick(game)) return previous(self);
    game.MainUtility->credits += *std::exchange(payout, std::nullopt);
    game.RollupPlayer->Start(game.BonusUtility->winMeter, game.Utility().GetBet());
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    std::optional<Money>& payout = MainExtrasOf(game).pickPayout;
    if (!IsFirstReturnEntry(before) || !payout) return;
    const Money win = *std::exchange(payout, std::nullopt);
    if (!PaysItself(game)) return;
    StageUtility& main = *game.MainUtility;
    main.credits += win;
    game.RollupPlayer->Start(main.winMeter, main.GetBet(), std::nullopt);
    game.Platform->Input->Enable(false);
}

// A pick act that also awards free games goes on to them once the pick's roll-up has ended, where a bonus's return would
// wait for the next spin.
Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (UpdatesRollUp(game)) game.RollupPlayer->Update();
    Ref<State> next = previous(self);
    const host::Act* const act = game.FindCurrentAct("Main");
    // A level-up or pay table that the state's own exit chose shows first; the bonus follows when the state resumes.
    if (next && next->Name != self.Name) return next;
    if (!act || !IsPickAct(*act) || !act->nextStageKey || game.RollupPlayer->IsRollingUp()) return next;
    const std::string onward = (*game.MainUtility->finishAct)(false);
    if (onward == "invalid" || onward == self.Name) return next;
    MainExtrasOf(game).nextStageAfterPick.reset();
    return game.SlotState->DeriveNextState(self, onward);
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle = extendWithId(game.MainStates.returnFromBonusWinCycle, "QIM199.returnFromBonusWinCycle");
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart.Wrap(OnStateStart);
    state.exec.Wrap(Frame);
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(CreditPickOnce);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM199
