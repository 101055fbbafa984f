// The six-by-four template with symbol art and symbol movies of one source size, 192 x 168, and the reels where the layout
// puts them.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 192;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 168;
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
