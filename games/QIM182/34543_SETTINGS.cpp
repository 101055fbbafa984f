// Reels of 3, 4, 5, 4 and 3 cells centred on the middle one, with symbol movies at the layout's scale and the point and
// layer of the full-reel fade that dims the reels.
#include "common/CentredReels.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "games/QIM182/QIM182.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeCentredReelsOn3x5(game);
    host::Scenes& scenes = LayoutScenes(game);
    settings.backgroundDimensions.clear();
    settings.backgroundOffsets.reset();
    settings.backgroundClipping = false;
    settings.animationsLoop = true;
    settings.reelFade = scenes.GetSceneInt("LAYERS", "ReelFade");
    settings.Ext<ReelFadePoint>().reelFadePosition = ScenePoint(scenes, "REEL_FADE");
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
