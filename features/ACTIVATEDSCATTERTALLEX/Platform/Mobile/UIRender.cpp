// On the touch screens a bezel mask lies over the app background, and the reel area's dim is raised one layer above it.
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"

namespace rw {
namespace {

void DrawBezelMask(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    previous(self, layerOverride);
    Game& game = self.game;
    game.Stage->DrawSprite(ActivatedScatterTallexConfig(game).Text("BEZEL_MASK_ASSET", ""), 0, 0, game.Layer("UIBase"), {}, nullptr, 1, 1);
}

void RaiseDim(Previous<&PlatformUI::DrawDimOnReelArea> previous, PlatformUI& self, int layer) {
    previous(self, layer + 1);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawAppBackground.Wrap(DrawBezelMask);
    ui.DrawDimOnReelArea.Wrap(RaiseDim);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
