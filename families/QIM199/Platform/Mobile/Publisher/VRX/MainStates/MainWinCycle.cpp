// A pick act's win cycle takes none of the social publisher's exits (pay table, level-up, big-win pop-up, bet change): it
// leads into the pick once its roll-up has ended, and a level-up that the pick earns shows after the pick.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (!IsPickActNow(game) || !PickPending(game)) return previous(self, name);
    return game.SlotState->DeriveNextState(self, PickWinCycleExit(self.As<WinCycle>()));
}

void Load(Game& game) {
    game.MainStates.winCycle->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM199
