// The common five-by-three template with the game's image sizes and background art; its panel comes from the development
// platform's legacy module once the cells are calculated.
#include "common/Library/LayoutArtSources.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    ReadSymbolArtSizes(settings, scenes, false, true);
    const BackgroundSize background{scenes.GetSceneWidth("GAME_BG", "WIDTH"), scenes.GetSceneHeight("GAME_BG", "HEIGHT"), 1536, 768};
    settings.backgroundDimensions["Main"] = settings.backgroundDimensions["Bonus"] = background;
    settings.animationsLoop = true;
    // Three entries for five reels: the calculation adds two that lower nothing.
    settings.reelOffsets = List<Point>::Filled(3);
    settings.FeatureIndicators = -1;
    settings.CalculateSettings.Wrap(CompleteReelOffsets);
    settings.CalculateSettings.Wrap(ThenLegacyPanel);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
