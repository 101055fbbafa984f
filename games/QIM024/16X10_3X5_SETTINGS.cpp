// The five-by-three template with the game's symbol and animation sizes from the layout, the transitions drawn at the reels'
// corner, grouped paylines, and no meter panel or buttons.
#include "common/Library/ReelCornerSettings.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL.ANIMATION", "WIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL.ANIMATION", "HEIGHT");
    ReelCornerSettings(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
