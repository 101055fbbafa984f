// The common six-by-four template, with the family's symbol art size, the reels and transition placed from the layout, and
// looping plain symbol movies scaled by the layout.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 196;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 148;
    const Point reels{scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.reelStripStart = reels;
    settings.transitionOffset = {.x = reels.x, .y = reels.y};
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    // The bet shows as a multiplier on the feature meters; banners draw at the origin.
    settings.FeatureIndicators = -1;
    settings.banner.reset();
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
