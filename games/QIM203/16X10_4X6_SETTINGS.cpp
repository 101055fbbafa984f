// The common six-by-four template with smaller symbol and animation art, and the reels' corner from the layout.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 176;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 144;
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
