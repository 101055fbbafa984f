// The common five-by-four template with square symbol movies placed by the layout, and the reel-transform offset and scale
// with which the golden-reel pack draws its golden reels. The touch layer places the meters, buttons and message areas,
// and banners draw at the origin.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.animationsShouldScale = false;
    SetPointKey(settings, "reelTransformOffset", ScenePoint(scenes, "REEL_TRANSFORM.OFFSET"));
    SetPointKey(settings, "reelTransformScale", ScenePoint(scenes, "REEL_TRANSFORM.SCALE"));
    DropPanelPoints(settings);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
