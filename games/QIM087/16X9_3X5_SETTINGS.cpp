// The five-by-three template on a 16:9 screen with nearly every point read from the layout's scene tags, layers named in
// upper case; symbol movies are placed by the layout and not scaled.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

// The template's calculation, which reports once the reels are placed.
void CalculateReporting(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels, {.reportReels = true});
}

PanelPoint At(host::Scenes& scenes, std::string_view tag, int z) {
    return {.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneY(tag, "Y"), .z = z};
}

void Load(Game& game) {
    Settings& settings = MakeSceneSettings(game, {.upperCaseLayers = true});
    host::Scenes& scenes = LayoutScenes(game);
    settings.screen = {1366, 768};
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolOffsets.clear();
    // Both stages' backgrounds are placed by the background and bezel points, not by offsets.
    settings.backgroundOffsets.reset();
    settings.totalWin.reset();
    settings.background = At(scenes, "GAME_BG", scenes.GetSceneInt("LAYERS", "BACKGROUND"));
    settings.backgroundX = settings.background->x;
    settings.backgroundY = settings.background->y;
    settings.bezel = At(scenes, "GAME_BEZEL", scenes.GetSceneInt("LAYERS", "BEZEL"));
    settings.FeatureIndicators = -1;
    settings.CalculateSettings = CalculateReporting;
}

const Module module{"16X9_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
