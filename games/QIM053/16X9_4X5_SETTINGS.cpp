// The 16:9 five-by-four template on the 16:10 screen: symbol size and strip start from the layout, movies of their own size
// that play in place of the win-cycle movies, the bet shown as a multiplier, and a background scale for each stage.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void CalculatePerStage(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.reportReels = true});
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.screen = {1440, 900};
    settings.symbolWidth = scenes.GetSceneWidth("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    settings.Keys.Set("horizontalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "SCALEX"));
    settings.Keys.Set("verticalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "SCALEY"));
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.animationsLoop = true;
    settings.totalWin = PanelPoint{.x = 725, .y = 300};
    settings.FeatureIndicators = -1;
    settings.CalculateSettings = CalculatePerStage;
}

const Module module{"16X9_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
