// On the touch screens the background and the bezel can be drawn again above and below the reel area, on a mask layer, so that
// scatter values leaving the window pass under them.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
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

void DrawBackgroundMasks(PlatformUI& self, Surface& surface, std::string_view sceneTag, std::string_view sprite) {
    Game& game = self.game;
    const Area& area = game.Platform->Settings->reelArea;
    host::Scenes& scenes = LayoutScenes(game);
    const double tagWidth = scenes.GetSceneWidth(sceneTag, "WIDTH"), tagHeight = scenes.GetSceneHeight(sceneTag, "HEIGHT");
    const double spriteWidth = surface.GetSpriteWidth(sprite), spriteHeight = surface.GetSpriteHeight(sprite);
    // A tag of no size, or of none that is a number, leaves nothing to mask, and would scale the source without bound.
    if (spriteWidth <= 0 || spriteHeight <= 0 || !(tagWidth > 0) || !(tagHeight > 0)) return;
    const Point scale{tagWidth / spriteWidth, tagHeight / spriteHeight};
    const Point offset{scenes.GetSceneX(sceneTag, "X"), scenes.GetSceneY(sceneTag, "Y")};
    const Rect bands[] = {{area.x, 0, area.x + area.width, area.y}, {area.x, area.y + area.height, area.x + area.width, tagHeight}};
    for (const Rect& band : bands) {
        if (band.Height() <= 0) continue;
        const double left = (band.left - offset.x) / scale.x, top = (band.top - offset.y) / scale.y;
        const Rect source{left, top, left + band.Width() / scale.x, top + band.Height() / scale.y};
        surface.DrawSprite(sprite, band.left, band.top, MaskLayer(game), {}, &source, scale.x, scale.y);
    }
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
    ui.Ext<ScatterTallexUI>().DrawBackgroundMasks = DrawBackgroundMasks;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
