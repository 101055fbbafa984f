// On TALVO the cascade's win cycles hold the interface inactive; the hold ends when the spin is back in idle, whichever
// state ended the cascade, so that the host is not told the game is busy on arrival.
#include "common/Game.h"
#include "common/Library/State.h"

namespace rw {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    self.game.UI_ACTIVE = true;
    previous(self, from);
}

void Load(Game& game) {
    if (const Ref<State> idle = game.MainStates.Find("idle")) idle->OnStateStart.Wrap(OnStateStart);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
