// On the development platform a downward swipe also ends the win cycle. While the act's pick is still to play, it leads into
// the pick as the spin does: the platform would otherwise finish the act, and the round would end without the pick it pays.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

Ref<State> SwipeIntoPick(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    const bool staying = name == self.Name || name == "invalid";
    if (staying && PickPending(self.game) && PlayerSwipedDown(self.game) && self.As<WinCycle>().ShouldTransitionStates(name, true))
        return previous(self, "PickInit");
    return previous(self, name);
}

void Load(Game& game) {
    if (const Ref<WinCycle> winCycle = game.MainStates.winCycle) winCycle->DeriveNextState.Wrap(SwipeIntoPick);
}

const Module module{"Platform/Prototype/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM188
