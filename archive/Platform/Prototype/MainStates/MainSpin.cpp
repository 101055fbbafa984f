// The older development platform slams the spinning reels on a spin press or on a click released anywhere.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"

namespace rw {
namespace {

bool WasSlammed(Spin& self) {
    Game& game = self.game;
    return game.Platform->Input->SpinPressed() || game.Input->GetMouseButtonReleased(MOUSE_LEFT);
}

void Load(Game& game) {
    const Ref<State> state = game.MainStates.Find("spin");
    if (Spin* const spin = state ? state->TryAs<Spin>() : nullptr) spin->WasSlammed = WasSlammed;
}

const Module module{"Platform/Prototype/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
