// The five-by-four template with the cell, art, dividers and symbol movies from the layout, the bonus bezel of its own
// place, transitions at the reels' corner, and no meter panel of its own: the message areas and the banner stay.
#include "common/Library/Settings.h"

namespace rw {
namespace {

Point ScenePoint(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneFloat("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneFloat("SYMBOL", "HEIGHT");
    // The movies are of the stills' size, so they scale as the symbols do.
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT")};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.dividerWidth = scenes.GetSceneFloat("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneFloat("DIVIDER", "HEIGHT");
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = scenes.GetSceneX("REELS_TOP_LEFT", "X"), .y = scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.animationsLoop = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.groupedPaylines = true;
    DropMeterPanel(settings);
    settings.symbolOffsets.clear();
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
