// The bell keeps the bonus symbols bright above the reel dim with their stills beneath their smart loops.
#include "common/Game.h"
#include "common/MainStates/Bell.h"
#include "common/Platform.h"

namespace rw {
namespace {

void DrawDim(Bell& self) {
    Game& game = self.game;
    const int fade = game.Layer("ReelFade");
    if (game.Platform && game.Platform->UI) game.Platform->UI->DrawDimOnReelArea(fade);
    DrawUndimmedSymbols(self, fade + 1, true);
}

void Load(Game& game) {
    game.MainStates.bell->DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
