// The common four-by-five template, with a bezel of its own for each stage, each stage's scale taken from its bezel.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void PlaceBezel(Settings& settings, host::Scenes& scenes, const std::string& stage, std::string_view tag) {
    settings.backgroundDimensions[stage] = {scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT")};
    (*settings.backgroundOffsets)[stage] = {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    PlaceBezel(settings, scenes, "Main", "MAIN_BEZEL");
    PlaceBezel(settings, scenes, "Bonus", "BONUS_BEZEL");
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
