// On phones and tablets the reel dim lies at ReelFade, also where the animation and the win cycle ask for their own layer.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void DimAtReelFade(Previous<&PlatformUI::DrawDimOnReelArea> previous, PlatformUI& self, int) {
    previous(self, self.game.Layer("ReelFade"));
}

void Load(Game& game) {
    game.Platform->UI->DrawDimOnReelArea.Wrap(DimAtReelFade);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
