// The return from the pick moves the pick awards' win into the win meter and keeps it, once, for the return win cycle to pay.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void FromPick(Game& game) {
    host::Act& act = game.CurrentAct();
    const Money win = PickAwardsWin(game, act);
    StageUtility& main = *game.MainUtility;
    if (game.LYT.IsSet("PRESENTATION.PRE_ROLL_UP"))
        main.winMeter = win;
    else
        main.winMeter += win;
    game.BonusUtility->winMeter = main.winMeter;
    game.MainStates.returnFromBonus->freeGamesWin = win;
    for (host::Award& award : act.awards)
        if (IsPickAward(game, award)) award.win = 0;
    MainExtras& extras = MainExtrasOf(game);
    extras.pickPayout = win;
    extras.nextStageAfterPick = act.nextStageKey;
    // Where no publisher gave the held reward back (no experience to restore), the act's win is the host's again.
    if (extras.heldPickReward && !extras.heldPlayerXP) act.win += *std::exchange(extras.heldPickReward, std::nullopt);
    game.SystemText->Update->ReturnFromBonus();
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    Game& game = self.game;
    if (IsNamed(before, "pickReveal") && IsPickActNow(game)) FromPick(game);
    if (previous) previous(self, before);
}

}  // namespace

bool PostRollUpPaysPick(Game& game) {
    return game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE");
}

namespace {

// An act that awards free games beside the pick goes on to them after the pick's win cycle. The stage is put back at every
// end of the state, since a pay table opened over it comes back to the state, which clears it again.
void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    if (previous) previous(self, next);
    Game& game = self.game;
    const std::optional<std::string>& stage = MainExtrasOf(game).nextStageAfterPick;
    if (stage && IsPickActNow(game)) game.CurrentAct().nextStageKey = stage;
}

Ref<State> Return(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    if (game.MainStates.winCycle->ContinuousBonusAnimation) game.MainStates.returnFromBonusWinCycle->DoContinuousBonusAnimation();
    return next;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus = extendWithId(game.MainStates.returnFromBonus, "QIM199.returnFromBonus");
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.OnStateStart.Wrap(OnStateStart);
    state.exec.Wrap(Return);
    state.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw::QIM199
