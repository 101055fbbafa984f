// The five-by-three template with the game's symbol and animation sizes from the layout, the transitions drawn at the reels'
// corner, grouped paylines, and no meter panel or buttons.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL.ANIMATION", "WIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL.ANIMATION", "HEIGHT");
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = scenes.GetSceneX("REELS_TOP_LEFT", "X"), .y = scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.groupedPaylines = true;
    DropMeterPanel(settings);
    settings.symbolOffsets.clear();
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
