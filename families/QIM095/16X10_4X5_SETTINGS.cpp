// The four-row template with the family's art sizes: stills and movies 240 by 144, movies placed by the layout and looping.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 240;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 144;
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.animationsLoop = true;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
