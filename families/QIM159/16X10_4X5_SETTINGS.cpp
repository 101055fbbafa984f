// The common five-by-four template with the symbol art's size from the layout, taller unscaled movies placed by the layout's
// offset, touching rows, and no panel points, banner point or transition offset of the template: the platform places those.
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationHeight = 176;
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.animationsShouldScale = false;
    settings.transitionOffset = {};
    DropMeterPanel(settings);
    settings.banner.reset();
    settings.symbolOffsets.clear();
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
