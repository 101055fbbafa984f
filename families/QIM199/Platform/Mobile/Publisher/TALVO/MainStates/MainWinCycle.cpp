// A pick act's win cycle takes none of the real-money publisher's exits: it leads into the pick once its roll-up has ended.
// While the pick is still to come the interface stays inactive, so that the host sees the game busy and no pay table opens.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (!IsPickActNow(game) || !PickPending(game)) return previous(self, name);
    WinCycle& winCycle = self.As<WinCycle>();
    return game.SlotState->DeriveNextState(self, winCycle.HandleLevelUp(PickWinCycleExit(winCycle)));
}

std::string HandleLevelUp(Previous<&WinCycle::HandleLevelUp> previous, WinCycle& self, std::string_view next) {
    std::string result = previous(self, next);
    Game& game = self.game;
    if (result == "pickIntro" || (result == self.Name && IsPickActNow(game) && !PickOf(game).pickOver)) game.UI_ACTIVE = false;
    return result;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DeriveNextState.Wrap(DeriveNextState);
    winCycle.HandleLevelUp.Wrap(HandleLevelUp);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM199
