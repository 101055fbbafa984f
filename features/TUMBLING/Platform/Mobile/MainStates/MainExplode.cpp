// A spin press, or the automated run, slams the explosion on touch builds.
#include "common/Game.h"
#include "common/Platform.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (SpinOrSlam(game)) self.As<Explode>().Slammed = true;
    return previous(self, name);
}

void Load(Game& game) {
    if (const Ref<Explode> explode = game.MainStates.Slot<Explode>("explode")) explode->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Mobile/MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
