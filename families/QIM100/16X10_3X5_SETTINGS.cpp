// The common five-by-three template, with both stages' bezel read from the scene "MAIN_BEZEL" over art of 1024 by 768.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    const BackgroundSize bezel{scenes.GetSceneWidth("MAIN_BEZEL", "WIDTH"), scenes.GetSceneHeight("MAIN_BEZEL", "HEIGHT"), 1024, 768};
    const Point offset{scenes.GetSceneX("MAIN_BEZEL", "X"), scenes.GetSceneY("MAIN_BEZEL", "Y")};
    for (const std::string_view stage : {"Main", "Bonus"}) {
        settings.backgroundDimensions[std::string(stage)] = bezel;
        (*settings.backgroundOffsets)[std::string(stage)] = offset;
    }
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
