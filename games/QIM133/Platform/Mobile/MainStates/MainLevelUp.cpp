// A level-up pop-up that interrupted the animation or the retrigger-limit message closes into idle, not back into them.
#include "common/Game.h"
#include "common/Library/State.h"

namespace rw {
namespace {

Ref<State> ToIdle(Previous<&State::DeriveNextState> previous, State& self, std::string_view next) {
    return previous(self, next == "animate" || next == "RetriggerLimit" ? "idle" : next);
}

void Load(Game& game) {
    game.MainStates["levelUp"]->DeriveNextState.Wrap(ToIdle);
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
