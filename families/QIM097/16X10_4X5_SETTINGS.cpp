// The common four-by-five template, with the symbol movies placed and scaled by the layout and the transitions unmoved.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationOffset = {scenes.GetSceneX("ANIMATION_OFFSET", "X"), scenes.GetSceneY("ANIMATION_OFFSET", "Y")};
    settings.transitionOffset = {.x = 0, .y = 0};
    // Movies scale by the horizontal and vertical animation scales, read through the coordinate queries.
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
