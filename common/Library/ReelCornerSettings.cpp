/*
 * Copies positions, sizes and scales from the game's layout scenes into the caller's Settings in
 * place, through two functions that don't call each other, so a game's own values for the same
 * fields must be set after these calls to last.
 */
#include "common/Library/ReelCornerSettings.h"

#include "host/Scenes.h"

namespace rw {

void ReelCornerSettings(Settings& settings) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = scenes.GetSceneX("REELS_TOP_LEFT", "X"), .y = scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.groupedPaylines = true;
    DropMeterPanel(settings);
    // Offsets added before this call are lost; a game that wants some must add them afterwards.
    settings.symbolOffsets.clear();
}

void LayoutCellSettings(Settings& settings) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    settings.symbolWidth = scenes.GetSceneFloat("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneFloat("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT")};
    // The offsets must already hold a map here, as value() reaches into an existing one and
    // doesn't create it; only the "Bonus" entry is replaced.
    settings.backgroundOffsets.value()["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.dividerWidth = scenes.GetSceneFloat("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneFloat("DIVIDER", "HEIGHT");
}

}  // namespace rw
