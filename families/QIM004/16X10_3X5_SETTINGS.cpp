// The common five-by-three template with square movies that loop and keep their layout scale, transitions placed at the
// reels, and no meter, gauge or button of the template's panel.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = scenes.GetSceneX("REELS_TOP_LEFT", "X"), .y = scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    DropMeterPanel(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
