// The win cycle of a pick act holds credit synchronisation back and, when it is left, leads into the pick.
#include "common/MainStates/WinCycle.h"
#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

bool PickPending(Game& game) {
    return IsPickAct(game, game.CurrentAct()) && !game.MainUtility->returnFromBonus;
}

void HoldCredits(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    if (!self.game.InBonus() && PickPending(self.game)) self.game.NOT_SYNC_CREDITS = true;
}

Ref<State> EnterPick(Previous<&WinCycle::SubDeriveNextState> previous, WinCycle& self, std::string_view name) {
    Game& game = self.game;
    const bool leaving = !self.ShouldTransitionStates || self.ShouldTransitionStates(name, false);
    if (!game.InBonus() && leaving && PickPending(game)) return previous(self, "PickInit");
    return previous(self, name);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(HoldCredits);
    winCycle.SubDeriveNextState.Wrap(EnterPick);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM188
