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
    settings.symbolOffsets.clear();
}

}  // namespace rw
