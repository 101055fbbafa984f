// The common five-by-three template with a bezel for each stage, touching rows, the symbol movies half a cell up and to the
// left, and the meter panel's feature positions.
#include "common/Library/Settings.h"
#include "common/Library/StageBackgrounds.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    BezelBackgrounds(settings, "BONUS_BEZEL", "MAIN_BEZEL");
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {-scenes.GetSceneWidth("SYMBOL", "WIDTH") / 2, -scenes.GetSceneHeight("SYMBOL", "HEIGHT") / 2};
    settings.transitionOffset = {.x = 0, .y = -124};
    // The meter panel shows the bet as a multiplier, with its meters where the feature puts them.
    settings.FeatureIndicators = -1;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
