// A spin press slams the explosion on the development platform.
#include "common/Game.h"
#include "common/Platform.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    if (self.game.Platform->Input->SpinPressed()) self.As<Explode>().Slammed = true;
    return previous(self, name);
}

void Load(Game& game) {
    if (const Ref<Explode> explode = game.MainStates.Slot<Explode>("explode")) explode->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Prototype/MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
