/*
 * Refills the game's current settings record in place for one stage, without making a new one from
 * a template. The stage name is spliced into every layout tag, so it selects the cells, the bezel
 * and the movie scale together. A second call on the same record overwrites the first call's
 * values, keys included.
 */
#include "games/QIM014/StageSettings.h"

#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

// Full-size cells, symbols scaled from their image size alone, one background pair, and no animation scales: the movies
// take the layout's.
void CalculateWholeCells(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    // The requested stage is ignored: the cells follow the sizes last loaded into the record.
    CalculateCells(self, reels, {.perStageScale = false, .reportReels = true, .animationScales = false});
}

}  // namespace

void LoadStageSettings(Game& game, std::string_view stage) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    const auto tag = [stage](std::string_view name) { return Cat(name, "_", stage); };
    settings.screen = {1440, 900};
    settings.symbolWidth = scenes.GetSceneWidth(tag("SYMBOL"), "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight(tag("SYMBOL"), "HEIGHT");

    // The stage leads here but trails in the other tags: "MAIN" gives "MAIN_BEZEL" beside
    // "SYMBOL_MAIN".
    const std::string bezel = Cat(stage, "_BEZEL");
    settings.backgroundDimensions.clear();
    settings.backgroundWidth = scenes.GetSceneWidth(bezel, "WIDTH");
    settings.backgroundHeight = scenes.GetSceneHeight(bezel, "HEIGHT");
    settings.backgroundImageWidth = 1024;
    settings.backgroundImageHeight = 768;
    // With no offsets by stage left, the one point below serves the whole game.
    settings.backgroundOffsets.reset();
    settings.backgroundX = scenes.GetSceneX(bezel, "X");
    settings.backgroundY = scenes.GetSceneY(bezel, "Y");

    settings.reelStripStart = {scenes.GetSceneX(tag("REELS_TOP_LEFT"), "X"), scenes.GetSceneY(tag("REELS_TOP_LEFT"), "Y")};
    settings.dividerWidth = scenes.GetSceneWidth(tag("DIVIDER"), "WIDTH");
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.animationsLayout = true;
    settings.symbolAnimationScale = {scenes.GetSceneFloat(tag("SYMBOL_ANIM_SCALE"), "X"), scenes.GetSceneFloat(tag("SYMBOL_ANIM_SCALE"), "Y")};
    settings.Keys.Set("horizontalWinboxScale", scenes.GetSceneFloat(tag("WINBOX_SCALE"), "X"));
    settings.Keys.Set("verticalWinboxScale", scenes.GetSceneFloat(tag("WINBOX_SCALE"), "Y"));
    // Assigned, not wrapped, so no earlier calculation is called first; CalculateWholeCells gets
    // the cells from CalculateCells itself.
    settings.CalculateSettings = CalculateWholeCells;
}

}  // namespace rw
