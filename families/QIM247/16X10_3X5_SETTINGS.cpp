// The common sixteen-by-ten three-by-five template with the symbol and animation sizes from the layout, looping and grouped
// win presentation, no meters, gauges or buttons of its own, banners at the origin, and the three areas of the free-games
// choice, laid out as the five-button choice family lays out its own.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM106/QIM106.h"
#include "families/QIM247/QIM247.h"
#include "host/Scenes.h"

namespace rw::QIM247 {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "ANIMHEIGHT");
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsLoop = true;
    settings.groupedPaylines = true;
    settings.banner = PanelPoint{.x = 0, .y = 0, .z = 5};
    DropMeterPanel(settings);
    settings.FeatureIndicators = -1;
    UsePickButtons(settings, Choices);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM247
