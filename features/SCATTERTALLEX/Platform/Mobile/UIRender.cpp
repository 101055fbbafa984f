// On the touch screens the background and the bezel can be drawn again above and below the reel area, on a mask layer, so that
// scatter values leaving the window pass under them.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/SCATTERTALLEX/CreditValueReels.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "host/Scenes.h"

namespace rw {
namespace {

struct EarlierBackground : Extension<PlatformUI> {
    Body<PlatformUI, void(std::optional<int> layerOverride)> scatterTallex_DrawAppBackground;
};

int MaskLayer(Game& game) {
    return game.LayerOr("ScatterTallexMask", 3);
}

void DrawMasksOnLayer(PlatformUI& self, Surface& surface, std::string_view sceneTag, std::string_view sprite) {
    DrawBackgroundMasks(self.game, surface, sceneTag, sprite, MaskLayer(self.game));
}

void DrawMasks(PlatformUI& self, std::optional<int> layerOverride) {
    self.Ext<EarlierBackground>().scatterTallex_DrawAppBackground(self, layerOverride);
    Game& game = self.game;
    const Tree& config = ScatterTallexConfig(game);
    const Area& area = game.Platform->Settings->reelArea;
    if (!config.IsTrue("BACKGROUND_MASKS") || area.width <= 0 || area.height <= 0) return;
    ScatterTallexUI& masks = self.Ext<ScatterTallexUI>();
    masks.DrawBackgroundMasks(*game.Stage, "GAME_BG", "GameBackground");
    if (config.IsTrue("BEZEL_MASK")) masks.DrawBackgroundMasks(*game.Stage, "GAME_BEZEL", "GameBezel");
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<EarlierBackground>().scatterTallex_DrawAppBackground = ui.DrawAppBackground.Get();
    ui.DrawAppBackground = DrawMasks;
    ui.Ext<ScatterTallexUI>().DrawBackgroundMasks = DrawMasksOnLayer;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
