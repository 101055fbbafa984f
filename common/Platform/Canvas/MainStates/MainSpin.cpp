// On the canvas only a spin press slams the reels: a click elsewhere on the page does not.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"

namespace rw {
namespace {

bool WasSlammed(Spin& self) {
    return self.game.Platform->Input->SpinPressed();
}

void Load(Game& game) {
    if (const Ref<Spin> spin = game.MainStates.spin) spin->WasSlammed = WasSlammed;
}

const Module module{"Platform/Canvas/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
