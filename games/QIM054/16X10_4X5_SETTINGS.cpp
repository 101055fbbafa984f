// The family's record with the source size of both backgrounds from the layout.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    const double width = scenes.GetSceneFloat("BACKGROUND_IMG", "WIDTH"), height = scenes.GetSceneFloat("BACKGROUND_IMG", "HEIGHT");
    for (auto& [stage, background] : settings.backgroundDimensions) background.SrcImageWidth = width, background.SrcImageHeight = height;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
