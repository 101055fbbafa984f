// The common five-by-three template with the symbol images' and movies' sizes read from the layout as decimals.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "ANIMHEIGHT");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
