// The five-by-three template on a 16:9 screen with nearly every point read from the layout's scene tags, layers named in
// upper case; symbol movies are placed by the layout and not scaled.
#include "common/Game.h"
#include "common/Library/SceneSettings.h"

namespace rw {
namespace {

// The template's calculation, which reports once the reels are placed.
void CalculateReporting(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels, {.reportReels = true});
}

void Load(Game& game) {
    Settings& settings = MakeSceneSettings(game, {.upperCaseLayers = true}, "GAME_BG", "GAME_BEZEL");
    settings.screen = {1366, 768};
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolOffsets.clear();
    // The backgrounds are placed by the background and bezel points, not by offsets.
    settings.backgroundOffsets.reset();
    settings.totalWin.reset();
    settings.FeatureIndicators = -1;
    settings.CalculateSettings = CalculateReporting;
}

const Module module{"16X9_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
