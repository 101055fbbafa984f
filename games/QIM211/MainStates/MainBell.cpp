// The bell dims the reel area and keeps the bonus symbols above it; a symbol under its smart loop has its still hidden, so
// that the still does not show through the dim beneath the loop.
#include "common/Game.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void DrawDim(Bell& self) {
    DrawReelFadeDim(self, StillUnderLoop::hidden);
}

void Load(Game& game) {
    game.MainStates.bell->DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
