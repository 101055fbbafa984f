// On the publisher's touch builds the way from the win cycle to a tumble always passes through the activators' intro.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    const Ref<State> next = previous(self, name);
    if (next && next->Name == "explode") return self.game.SlotState->DeriveNextState(self, "explodeIntro");
    return next;
}

void Load(Game& game) {
    game.MainStates.winCycle->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
