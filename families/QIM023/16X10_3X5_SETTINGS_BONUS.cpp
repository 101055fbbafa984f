// The bonus stage's settings: the main stage's, with reels and bezel of their own.
#include "common/Game.h"
#include "families/QIM023/QIM023.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    // ownAxes keeps its default of false, so the symbol height and the torriks' y come through the
    // horizontal queries. The panel shift inside is a subtraction: a second call on the same
    // record would lift the meters by 264 pixels, not 132.
    ApplyFamilySettings(game, settings);
    host::Scenes& scenes = LayoutScenes(game);
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT_BONUS", "X"), scenes.GetSceneY("REELS_TOP_LEFT_BONUS", "Y")};
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("GAME_BEZEL_BONUS", "WIDTH"),
                                              scenes.GetSceneHeight("GAME_BEZEL_BONUS", "HEIGHT")};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("GAME_BEZEL_BONUS", "X"), scenes.GetSceneY("GAME_BEZEL_BONUS", "Y")};
    // Only x changes, so the record must already hold this point.
    settings.spinsPlayed->x = 192;
    SetPointKey(settings, "symbolAnimationOffsets.animationOffset", {0.9, 0.9});
}

const Module module{"16X10_3X5_SETTINGS_BONUS", Load};

}  // namespace
}  // namespace rw
