// On the social publisher the big-win pop-up of a cascade waits for idle, and shows once, for the win of the whole spin.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// Extends the idle state so that a spin that would rest there can go to "levelUp" instead, for a
// big win or for progress in the metagame. IdleFrame runs the earlier idle's frame, then
// HandleLevelUp judges the result with CheckBigWin, which takes the win from GetWinValue: the
// bonus meter after a bonus, otherwise the wins of the stage's acts plus the extra credits. Those
// credits are kept until idle ends.
Money GetWinValue(State& self) {
    Game& game = self.game;
    if (game.MainUtility->returnFromBonus) return game.BonusUtility->winMeter;
    Money win;
    for (const host::Act& act : game.GameResults.at(std::string(game.StageName())).acts) win += act.win;
    if (const std::optional<Money>& extra = game.Ext<TumblingBonusCredits>().AdditionalBonusCredits) win += *extra;
    return win;
}

std::optional<TumblingIdle::BigWin> CheckBigWin(State& self) {
    Game& game = self.game;
    // Also keeps GetWinValue from looking up a stage that has no results.
    if (!game.GameResults.contains(game.StageName()) || game.MetaGame->Tournament.IsEnabled) return std::nullopt;
    const LevelUpPopup* const popup = LevelUpPopups(game);
    TumblingIdle::BigWin check;
    check.win = self.Ext<TumblingIdle>().GetWinValue();
    const Money bet = game.Stage->GetBet();
    // A bet of 0 gives ratio 0 instead of a division. A win of 300 on a bet of 20 gives 15, which
    // is due at a threshold of 15.
    check.ratio = bet > 0 ? check.win / bet : Money(0);
    check.due = popup && game.StageName() == "Main" && check.ratio >= popup->BigWinThreshold && !popup->BigWinPopupDone;
    return check;
}

Ref<State> HandleLevelUp(State& self, const Ref<State>& next) {
    Game& game = self.game;
    game.UI_ACTIVE = true;
    // A state that idle already chose goes ahead of the pop-up.
    if (next.get() != &self) return next;
    const std::optional<TumblingIdle::BigWin> check = self.Ext<TumblingIdle>().CheckBigWin();
    const bool bigWin = check && check->due;
    if (!game.MetaGame->Metagame.AdvancedDuringThisAct() && !bigWin) return next;
    if (bigWin)
        if (LevelUpPopup* const popup = LevelUpPopups(game)) {
            popup->showBigWinPopup = true;
            popup->BigWinAmount = check->win;
            popup->IsBigWin = true;
            popup->returnFromBonus = false;
        }
    // The plain lookup: idle's input handling has run once this frame already.
    return game.SlotState->DeriveNextState(self, "levelUp");
}

Ref<State> IdleFrame(State& self) {
    // The earlier frame runs on this object, so that staying in idle returns the pointer
    // HandleLevelUp compares with.
    const Ref<State> next = self.Parent("Tumbling.Idle").exec.Get()(self);
    return self.Ext<TumblingIdle>().HandleLevelUp(next);
}

void OnStateStart(State& self, State* previous) {
    self.Ext<TumblingIdle>().common_OnStateStart(self, previous);
}

void OnStateEnd(State& self, State* next) {
    self.Ext<TumblingIdle>().common_OnStateEnd(self, next);
    // Dropped once idle is over, or the next spin's total would count them again.
    self.game.Ext<TumblingBonusCredits>().AdditionalBonusCredits.reset();
}

void Load(Game& game) {
    const Ref<State> earlier = game.MainStates.Find("idle");
    if (!earlier) return;
    const Ref<State> idle = extendWithId("idle", earlier, "Tumbling.Idle");
    TumblingIdle& tumbling = idle->Ext<TumblingIdle>();
    tumbling.common_OnStateStart = earlier->OnStateStart.Get();
    tumbling.common_OnStateEnd = earlier->OnStateEnd.Get();
    tumbling.CheckBigWin = CheckBigWin;
    tumbling.GetWinValue = GetWinValue;
    tumbling.HandleLevelUp = HandleLevelUp;
    idle->exec = IdleFrame;
    idle->OnStateStart = OnStateStart;
    idle->OnStateEnd = OnStateEnd;
    // Takes the earlier idle's place in the table; that one lives on as the parent IdleFrame
    // calls.
    game.MainStates["idle"] = idle;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
