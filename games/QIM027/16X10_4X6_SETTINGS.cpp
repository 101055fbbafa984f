// The family's six-by-four screen with the background art sized and placed by the layout's "SRC_ASSET" in both stages.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    constexpr std::string_view art = "SRC_ASSET";
    const BackgroundSize size{scenes.GetSceneWidth(art, "WIDTH"), scenes.GetSceneHeight(art, "HEIGHT"),
                              static_cast<double>(scenes.GetSceneInt(art, "SRCWIDTH")),
                              static_cast<double>(scenes.GetSceneInt(art, "SRCHEIGHT"))};
    const Point at{scenes.GetSceneX(art, "X"), scenes.GetSceneY(art, "Y")};
    settings.backgroundDimensions = {{"Main", size}, {"Bonus", size}};
    settings.backgroundOffsets = {{{"Main", at}, {"Bonus", at}}};
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
