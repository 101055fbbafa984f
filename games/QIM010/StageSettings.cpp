/*
 * Builds one stage's settings record from a StageGeometry. LoadStageSettings starts from the
 * geometry's template, overwrites its sizes and places with layout values, and installs the
 * calculation that turns them into cells for given reel lengths. The gameWideBackground flag
 * decides two things that have to agree: how the background's place is stored, and whether the
 * calculation leaves its scale as one pair or as an entry under the stage's name.
 */
#include "games/QIM010/StageSettings.h"

#include "common/Library/Settings.h"

namespace rw {
namespace {

// The 16:9 bonus template's factors, which this game's bonus record carries without calculating by them.
constexpr double ReducedWidth = 171.0 / 191.0, ReducedHeight = 137.0 / 154.0;
// Comes to 8.75; the floating-point factors matter, as whole numbers would cut 70 / 8 to 8.
constexpr double MainBonusDividerWidth = 10 * 7.0 / 8.0;

// The template's calculation without animation scales, with one background scale.
void CalculateGameWide(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels, {.perStageScale = false, .reportReels = true, .animationScales = false});
}

// The same, the one background scale made its stage's entry.
void CalculateFor(Settings& self, const List<int>& reels, std::string_view stage) {
    CalculateGameWide(self, reels);
    // Needs the calculation above to have run first and left a pair, as perStageScale = false
    // asks. The pair is copied out before the assignment replaces the scale that holds it.
    self.scale = StageScale{.stages = {{std::string(stage), *self.scale->pair}}};
}

// Fixes the stage name in a plain function, so the stored calculation keeps no reference to the
// geometry passed at load.
void CalculateMain(Settings& self, const List<int>& reels) {
    CalculateFor(self, reels, "Main");
}

void CalculateBonus(Settings& self, const List<int>& reels) {
    CalculateFor(self, reels, "Bonus");
}

}  // namespace

void LoadStageSettings(Game& game, const StageGeometry& geometry) {
    Settings& settings = MakeSettings(game, geometry.templateGeometry);
    host::Scenes& scenes = LayoutScenes(game);
    const auto tag = [&geometry](std::string_view name) { return Cat(name, "_", geometry.tags); };
    settings.screen = {1440, 900};
    settings.symbolWidth = scenes.GetSceneWidth(tag("SYMBOL"), "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight(tag("SYMBOL"), "HEIGHT");
    settings.backgroundDimensions.clear();
    settings.backgroundWidth = scenes.GetSceneWidth(geometry.bezel, "WIDTH");
    settings.backgroundHeight = scenes.GetSceneHeight(geometry.bezel, "HEIGHT");
    settings.backgroundImageWidth = 1024;
    settings.backgroundImageHeight = 768;
    const Point offset{scenes.GetSceneX(geometry.bezel, "X"), scenes.GetSceneY(geometry.bezel, "Y")};
    if (geometry.gameWideBackground) {
        settings.backgroundOffsets.reset();
        settings.backgroundX = offset.x;
        settings.backgroundY = offset.y;
    } else {
        // A single entry under the stage's name, the same key that CalculateFor gives the scale.
        settings.backgroundOffsets = {{{std::string(geometry.stage), offset}}};
    }
    settings.reelStripStart = {scenes.GetSceneX(tag("REELS_TOP_LEFT"), "X"), scenes.GetSceneY(tag("REELS_TOP_LEFT"), "Y")};
    settings.dividerWidth = scenes.GetSceneWidth(tag("DIVIDER"), "WIDTH");
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, tag("SYMBOL_ANIM_SCALE"));
    // Carried for the host; nothing here reads them.
    settings.Keys.Set("horizontalWinboxScale", scenes.GetSceneFloat(tag("WINBOX_SCALE"), "X"));
    settings.Keys.Set("verticalWinboxScale", scenes.GetSceneFloat(tag("WINBOX_SCALE"), "Y"));
    if (geometry.main) {
        settings.Keys.Set("bonusDividerWidth", MainBonusDividerWidth);
    } else {
        settings.bonusReelStripStart.reset();
        // These two hold ratios of about 0.895 and 0.890, not sizes in pixels.
        settings.BonusStageSymbolWidth = ReducedWidth;
        settings.BonusStageSymbolHeight = ReducedHeight;
    }
    // The flag is tested before the stage, so a game-wide main record and a game-wide bonus record
    // take the same calculation.
    if (geometry.gameWideBackground)
        settings.CalculateSettings = CalculateGameWide;
    else
        settings.CalculateSettings = geometry.main ? CalculateMain : CalculateBonus;
}

}  // namespace rw
