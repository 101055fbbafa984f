// A spin press slams the win animation; the animate state ends it in the next frame.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/Platform/Canvas/Canvas.h"

namespace rw {

Ref<State> CanvasSlamOnPress(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    if (self.game.Platform->Input->SpinPressed()) self.As<Animate>().Slammed = true;
    return previous(self, name);
}

namespace {

void Load(Game& game) {
    if (const Ref<State> animate = game.MainStates.Find("animate")) animate->DeriveNextState.Wrap(CanvasSlamOnPress);
}

const Module module{"Platform/Canvas/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
