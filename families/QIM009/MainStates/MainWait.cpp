// A pick act that comes while the host's answer is outstanding starts the pick once the answer is in: spun, it would land
// on no stops and never pay the multiplied win.
#include "common/Game.h"
#include "common/MainStates/Wait.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

Ref<State> PickAfterWait(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    if (name == "spin")
        if (const std::optional<std::string> pick = StartPick(self.game)) return previous(self, *pick);
    return previous(self, name);
}

void Load(Game& game) {
    game.MainStates.wait->DeriveNextState.Wrap(PickAfterWait);
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
