// The common five-by-three template, with the family's symbol art sizes, a double win box and the banner's count text placed
// by the layout.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    // The static art is one pixel short of square.
    settings.symbolImageHeight = 255;
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    settings.winboxScale = Point{2.0, 2.0};
    settings.dividerHeight = 0;
    settings.Keys.Set("bannerFont.x", scenes.GetSceneX("BANNER_TEXT", "X"));
    settings.Keys.Set("bannerFont.y", scenes.GetSceneY("BANNER_TEXT", "Y"));
    settings.Keys.Set("bannerFont.z", 5);
    settings.Keys.Set("bannerFont.scale", scenes.GetSceneFloat("BANNER_TEXT", "SCALE"));
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
