// After a bonus: once quiet the host learns that the spin is presented, and a large bonus total gets its pop-up first.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Reworks the main stage's win cycle after a bonus. BonusTotalPopup lets the earlier exit choose a
// state, and when BonusPresented accepts that choice it reports to the host and may go to the
// pop-up instead. The win comes through the GetWinValue hook, and Incomplete withdraws the report
// when the state ends.
struct BonusReturn : Extension<State> {
    BodyOf<&State::OnStateEnd> common_OnStateEnd;
};

// The pop-up measures the bonus win meter.
Money BonusWin(State& self) {
    Game& game = self.game;
    return game.BonusUtility ? game.BonusUtility->winMeter : Money(0);
}

bool BonusPresented(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    const MetaGame& meta = *game.MetaGame;
    // Holds only while the cycle stays in its own state, and a pending level-up delays it.
    return game.StageName() == "Main" && MainActIsLastWithoutNextStage(game) && next == self.Name && PresentationReported(game) &&
           !game.RollupPlayer->IsRollingUp() && !LevelUpPending(&meta);
}

Ref<State> BonusTotalPopup(Previous<&State::DeriveNextState> previous, State& state, std::string_view name) {
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    Ref<State> next = previous(state, name);
    if (!next || !self.IsPresentationComplete(next->Name)) return next;
    ReportPresentationComplete(game, true);
    if (!RequestBonusBigWinPopup(game, state.Ext<WinValue>().GetWinValue())) return next;
    // Asks SlotState directly, since the earlier exit has already run for this call.
    return game.SlotState->DeriveNextState(state, "levelUp");
}

void Incomplete(State& self, State* next) {
    Game& game = self.game;
    if (const auto& earlier = self.Ext<BonusReturn>().common_OnStateEnd) earlier(self, next);
    if (game.StageName() == "Main") ReportPresentationComplete(game, false);
}

void Load(Game& game) {
    const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle;
    if (!state) return;
    state->DeriveNextState.Wrap(BonusTotalPopup);
    state->IsPresentationComplete = BonusPresented;
    // Saved before OnStateEnd is replaced below, or Incomplete would call itself.
    state->Ext<BonusReturn>().common_OnStateEnd = state->OnStateEnd.Get();
    state->Ext<WinValue>().GetWinValue = BonusWin;
    state->OnStateEnd = Incomplete;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
