// The common five-by-three template, with the bezels' art at its own size and the symbol movies centred on their cells.
#include "common/Library/Settings.h"

namespace rw {
namespace {

BackgroundSize Bezel(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT"), 1440, 1024};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.backgroundDimensions["Main"] = Bezel(scenes, "GAME_BEZEL");
    settings.backgroundDimensions["Bonus"] = Bezel(scenes, "BONUS_BEZEL");
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {-scenes.GetSceneWidth("SYMBOL", "WIDTH") / 2, -scenes.GetSceneHeight("SYMBOL", "HEIGHT") / 2};
    settings.transitionOffset = {.x = 0, .y = -124};
    // The meter panel shows the bet as a multiplier, with its meters where the feature puts them.
    settings.FeatureIndicators = -1;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
