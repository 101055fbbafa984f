// The bonus stage's record: the main one's, with its own reel position, both backgrounds sized and placed by the bezels'
// tags, the played-spins counter two pixels to the right, and the movies' offset.
#include "games/QIM092/QIM092.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    ApplyGameSettings(game, settings, "GAME_BEZEL", "GAME_BEZEL_BONUS");
    host::Scenes& scenes = LayoutScenes(game);
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT_BONUS", "X"), scenes.GetSceneY("REELS_TOP_LEFT_BONUS", "Y")};
    settings.spinsPlayed->x = 192;
    SetPointKey(settings, "symbolAnimationOffsets.animationOffset", {0.9, 0.9});
}

const Module module{"16X10_3X5_SETTINGS_BONUS", Load};

}  // namespace
}  // namespace rw
