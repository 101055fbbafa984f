// The bell keeps the bonus symbols bright above the reel dim with their stills beneath their smart loops.
#include "common/Game.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void DrawDim(Bell& self) {
    DrawReelFadeDim(self, StillUnderLoop::bright);
}

void Load(Game& game) {
    game.MainStates.bell->DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
