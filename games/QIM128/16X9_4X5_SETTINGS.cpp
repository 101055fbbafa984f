// The main stage's geometry, from the layout tags ending in "_MAIN".
#include "families/QIM050/QIM050.h"
#include "games/QIM128/QIM128.h"

namespace rw {
namespace {

// The family's calculation with the templates' animation scales, from the game's animation source size.
void CalculateWithAnimationScales(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {});
}

}  // namespace

void ApplyQIM128Settings(Game& game, Settings& settings, std::string_view mainBezel) {
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 240;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 160;
    const auto bezel = [&](std::string_view stage, std::string_view tag) {
        settings.backgroundDimensions[std::string(stage)] = {scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT"), 1366,
                                                             768};
        (*settings.backgroundOffsets)[std::string(stage)] = {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
    };
    bezel("Main", mainBezel);
    bezel("Bonus", "BONUS_BEZEL");
    settings.CalculateSettings = CalculateWithAnimationScales;
}

namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    ApplyMainSettings(game, settings);
    ApplyQIM128Settings(game, settings, "MAIN_BEZEL");
}

const Module module{"16X9_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
