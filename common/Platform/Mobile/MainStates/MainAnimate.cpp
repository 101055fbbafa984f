// On the phone a spin press, or the automated run, slams the win animation; the animate state ends it in the next frame.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/Platform.h"

namespace rw {
namespace {

Ref<State> SlamOnPress(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (SpinOrSlam(game)) self.As<Animate>().Slammed = true;
    return previous(self, name);
}

void Load(Game& game) {
    if (const Ref<State> animate = game.MainStates.Find("animate")) animate->DeriveNextState.Wrap(SlamOnPress);
}

const Module module{"Platform/Mobile/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
