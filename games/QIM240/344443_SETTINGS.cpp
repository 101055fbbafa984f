// The six-reel scene-key record of family QIM176, which the configuration borrows, without the points that the layout's
// scenes do not give, with whole-pixel gaps between the reels and rows, and with its outer reels lowered by exactly half a
// cell: no row is rounded to a pixel. Its movie scale is read as the five-by-three template reads it.
#include "common/Game.h"
#include "common/Library/SceneSettings.h"
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void LowerOuterReels(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.lowered = {1, 6}, .dividerRowsReel = 2});
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    DropSceneKeyAbsentees(settings);
    host::Scenes& scenes = LayoutScenes(game);
    settings.dividerWidth = scenes.GetSceneInt("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneInt("DIVIDER", "HEIGHT");
    // The template's reading, by the position queries, where the borrowed record reads reals.
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    settings.CalculateSettings = LowerOuterReels;
}

const Module module{"344443_SETTINGS", Load};

}  // namespace
}  // namespace rw
