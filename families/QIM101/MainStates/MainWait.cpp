// An answer that arrives while the new bet waits for it leads to the ladder as well, when the act is one: a spin of an act
// without stops has nothing to land on.
#include "common/Library/State.h"
#include "common/MainStates/Wait.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

Ref<State> SpinOrLadder(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    return previous(self, name == "spin" ? LadderOrSpin(self.game) : std::string(name));
}

void Load(Game& game) {
    game.MainStates.wait->DeriveNextState.Wrap(SpinOrLadder);
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
