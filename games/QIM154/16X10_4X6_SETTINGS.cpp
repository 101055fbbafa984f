// The six-by-four template with square symbol movies of 256, looping, and the reels where the layout puts them.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    settings.reelStripStart = {scenes.GetSceneFloat("REELS_TOP_LEFT", "X"), scenes.GetSceneFloat("REELS_TOP_LEFT", "Y")};
    settings.animationsLoop = true;
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
