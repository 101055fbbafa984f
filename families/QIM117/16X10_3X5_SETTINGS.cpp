// The common five-by-three template with the family's symbol art sizes, touching rows, and the places the mystery reveal
// draws its values.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.groupedPaylines = true;
    settings.banner = PanelPoint{.x = 0, .y = 0, .z = 5};
    settings.FeatureIndicators = 2;
    // The family's meter panel draws none of the template's gauges, meters, labels or buttons.
    DropMeterPanel(settings);

    RevealSettings& reveal = settings.Ext<RevealSettings>();
    reveal.revealNumOffset = {scenes.GetSceneX("MYSTERY_TALLEX", "OFFSET_X"), scenes.GetSceneY("MYSTERY_TALLEX", "OFFSET_Y")};
    reveal.mysterySymbolWidth = scenes.GetSceneWidth("MYSTERY_TALLEX", "WIDTH");
    reveal.mysterySymbolHeightScale = scenes.GetSceneFloat("MYSTERY_TALLEX", "SCALE_Y");
    reveal.mysterySymbolOffset = scenes.GetSceneFloat("MYSTERY_TALLEX", "SYMBOL_OFFSET");
    reveal.mysteryTallexWin = {scenes.GetSceneX("MYSTERY_TALLEX_WIN", "X"), scenes.GetSceneY("MYSTERY_TALLEX_WIN", "Y")};
    reveal.totalWinFont = {.x = 725, .y = 315};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
