// The win animation dims the reel area on the reel-fade layer, under the symbol movies.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/Platform.h"

namespace rw {
namespace {

void DrawFade(Animate& self) {
    Game& game = self.game;
    game.Platform->UI->DrawDimOnReelArea(game.Layer("ReelFade"));
}

void Load(Game& game) {
    game.MainStates.animate->DrawFade = DrawFade;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
