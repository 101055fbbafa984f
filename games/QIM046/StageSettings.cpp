/*
 * Builds the settings record that each stage's module starts from. The template comes first, and
 * layout values read at load then overwrite parts of it. The reel calculation is only stored in
 * the record here, so a module can still adjust the returned reference before that calculation
 * uses it.
 */
#include <cmath>

#include "common/CentredReels.h"
#include "common/Library/CalculationTrace.h"
#include "games/QIM046/QIM046.h"

namespace rw {
namespace {

// Every reel has three rows, so none is lowered; each cell is as tall as the step to the next.
void CalculateOnWholeRows(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    // The stage name goes unused, because the record already holds the sizes of its own stage.
    CentreReelsOnAFlooredStep(self, reels, {.perStageScale = false, .reportReels = true, .animationScales = false});
}

}  // namespace

Settings& MakeStageSettings(Game& game, std::string_view suffix) {
    Settings& settings = MakeSettings(game, Geometry::k16x9_4x5);
    host::Scenes& scenes = LayoutScenes(game);
    // With "_MAIN", "SYMBOL" becomes "SYMBOL_MAIN"; a tag read without this helper is shared by
    // both stages.
    const auto tag = [suffix](std::string_view name) { return Cat(name, suffix); };
    settings.screen = {1440, 900};
    settings.symbolWidth = scenes.GetSceneWidth(tag("SYMBOL"), "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight(tag("SYMBOL"), "HEIGHT");

    constexpr std::string_view source = "SRC_RECT_ASSET";
    // The template's per-stage sizes and offsets go, which leaves the single size and position set
    // below.
    settings.backgroundDimensions.clear();
    settings.backgroundOffsets.reset();
    settings.backgroundWidth = scenes.GetSceneWidth(source, "WIDTH");
    settings.backgroundHeight = scenes.GetSceneHeight(source, "HEIGHT");
    settings.backgroundImageWidth = scenes.GetSceneInt(source, "SRCWIDTH");
    settings.backgroundImageHeight = scenes.GetSceneInt(source, "SRCHEIGHT");
    settings.background = PanelPoint{.x = scenes.GetSceneX(source, "X"), .y = scenes.GetSceneY(source, "Y")};

    settings.reelStripStart = {scenes.GetSceneX(tag("REELS_TOP_LEFT"), "X"), scenes.GetSceneY(tag("REELS_TOP_LEFT"), "Y")};
    settings.dividerWidth = scenes.GetSceneWidth(tag("DIVIDER"), "WIDTH");
    // With no gap between rows, the step from one row to the next is the symbol height alone.
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.animationsLayout = true;
    settings.symbolAnimationScale = {scenes.GetSceneFloat(tag("SYMBOL_ANIM_SCALE"), "X"),
                                     scenes.GetSceneFloat(tag("SYMBOL_ANIM_SCALE"), "Y")};
    settings.Keys.Set("horizontalWinboxScale", scenes.GetSceneFloat(tag("WINBOX_SCALE"), "X"));
    settings.Keys.Set("verticalWinboxScale", scenes.GetSceneFloat(tag("WINBOX_SCALE"), "Y"));
    settings.CalculateSettings = CalculateOnWholeRows;
    settings.Ext<CalculationTrace>().cells = true;
    return settings;
}

}  // namespace rw
