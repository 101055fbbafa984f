// On touch screens the end of the animate state of an act that leads into the bonus goes to the major pick, before its win
// cycle.
#include "common/Game.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

Ref<State> IntoThePick(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    const Animate& animate = self.As<Animate>();
    if ((animate.Finished || animate.Slammed) && self.game.CurrentAct().nextStageKey == "Bonus") return previous(self, "PickLoop");
    return previous(self, name);
}

void Load(Game& game) {
    game.MainStates.animate->DeriveNextState.Wrap(IntoThePick);
}

const Module module{"Platform/Mobile/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
