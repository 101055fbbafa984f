// On phones and tablets the reel dim lies at ReelFade, also where the animation and the win cycle ask for their own layer.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void DimAtReelFade(PlatformUI& self, int) {
    DrawReelAreaDim(self, self.game.Layer("ReelFade"));
}

void Load(Game& game) {
    game.Platform->UI->DrawDimOnReelArea = DimAtReelFade;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
