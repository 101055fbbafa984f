// On the development platform the win cycle is also left by a downward swipe and by the line and bet keys. While the act's
// pick is still to play, those lead into the pick too: a swipe would otherwise finish the act and a line change open the
// payline selection, and either way the round would end without the pick it pays.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

Ref<State> PickOnEveryExit(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (!PickPending(game)) return previous(self, name);
    const bool staying = name == self.Name || name == "invalid";
    if (staying && PlayerSwipedDown(game) && self.As<WinCycle>().ShouldTransitionStates(name, true)) name = "PickInit";
    const Ref<State> next = previous(self, name);
    if (next && next->Name == "paylineSelect") return game.SlotState->DeriveNextState(self, "PickInit");
    return next;
}

void Load(Game& game) {
    if (const Ref<WinCycle> winCycle = game.MainStates.winCycle) winCycle->DeriveNextState.Wrap(PickOnEveryExit);
}

const Module module{"Platform/Prototype/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM188
