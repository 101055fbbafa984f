// The six-by-four template with the symbol art's and movies' source sizes and the reels' corner from the layout, as whole
// pixels.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL.STATIC", "WIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL.STATIC", "HEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL.ANIMATION", "WIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL.ANIMATION", "HEIGHT");
    settings.reelStripStart = {static_cast<double>(scenes.GetSceneInt("REELS_TOP_LEFT", "X")),
                               static_cast<double>(scenes.GetSceneInt("REELS_TOP_LEFT", "Y"))};
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
