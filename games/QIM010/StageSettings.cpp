#include "games/QIM010/StageSettings.h"

#include "common/Library/Settings.h"

namespace rw {
namespace {

// The 16:9 bonus template's factors, which this game's bonus record carries without calculating by them.
constexpr double ReducedWidth = 171.0 / 191.0, ReducedHeight = 137.0 / 154.0;
constexpr double MainBonusDividerWidth = 10 * 7.0 / 8.0;

// The template's calculation without animation scales; the one background scale is its stage's entry.
void CalculateFor(Settings& self, const List<int>& reels, std::string_view stage) {
    CalculateCells(self, reels, {.perStageScale = false, .reportReels = true, .animationScales = false});
    self.scale = StageScale{.stages = {{std::string(stage), *self.scale->pair}}};
}

void CalculateMain(Settings& self, const List<int>& reels) {
    CalculateFor(self, reels, "Main");
}

void CalculateBonus(Settings& self, const List<int>& reels) {
    CalculateFor(self, reels, "Bonus");
}

}  // namespace

void LoadStageSettings(Game& game, const StageGeometry& geometry) {
    Settings& settings = MakeSettings(game, Geometry::k16x9_4x5);
    host::Scenes& scenes = LayoutScenes(game);
    const auto tag = [&geometry](std::string_view name) { return Cat(name, "_", geometry.tags); };
    settings.screen = {1440, 900};
    settings.symbolWidth = scenes.GetSceneWidth(tag("SYMBOL"), "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight(tag("SYMBOL"), "HEIGHT");
    settings.backgroundDimensions.clear();
    settings.backgroundWidth = scenes.GetSceneWidth("GAME_BEZEL", "WIDTH");
    settings.backgroundHeight = scenes.GetSceneHeight("GAME_BEZEL", "HEIGHT");
    settings.backgroundImageWidth = 1024;
    settings.backgroundImageHeight = 768;
    settings.backgroundOffsets = {{{std::string(geometry.stage), {scenes.GetSceneX("GAME_BEZEL", "X"), scenes.GetSceneY("GAME_BEZEL", "Y")}}}};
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
        settings.BonusStageSymbolWidth = ReducedWidth;
        settings.BonusStageSymbolHeight = ReducedHeight;
    }
    settings.CalculateSettings = geometry.main ? CalculateMain : CalculateBonus;
}

}  // namespace rw
