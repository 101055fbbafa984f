// The common five-by-four template with the family's shorter symbol art and movies, which loop, placed by the layout's
// animation offset.
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 236;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 140;
    settings.symbolAnimationOffset = ScenePoint(LayoutScenes(game), "ANIMATION_OFFSET");
    settings.animationsLoop = true;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
