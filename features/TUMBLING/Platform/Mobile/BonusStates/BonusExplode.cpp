// A spin press slams the bonus stage's explosion on touch builds.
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
    const Ref<State> explode = game.BonusStates.Find("explode");
    // The bonus stage may share the main state, which has its wrapper already.
    if (explode && explode != game.MainStates.Find("explode")) explode->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Mobile/BonusStates/BonusExplode", Load};

}  // namespace
}  // namespace rw
