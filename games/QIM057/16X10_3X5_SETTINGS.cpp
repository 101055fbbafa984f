// The family's screen, with the background art sized and placed by the layout's "SRCRECT_ASSET_SIZE" in both stages. A
// source size that the layout leaves out stays the template's, as no art has a size of 0.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    constexpr std::string_view art = "SRCRECT_ASSET_SIZE";
    BackgroundSize size{scenes.GetSceneWidth(art, "WIDTH"), scenes.GetSceneHeight(art, "HEIGHT")};
    if (const double width = scenes.GetSceneFloat(art, "SRCWIDTH"); width > 0) size.SrcImageWidth = width;
    if (const double height = scenes.GetSceneFloat(art, "SRCHEIGHT"); height > 0) size.SrcImageHeight = height;
    const Point at{scenes.GetSceneX(art, "X"), scenes.GetSceneY(art, "Y")};
    settings.backgroundDimensions = {{"Main", size}, {"Bonus", size}};
    settings.backgroundOffsets = {{{"Main", at}, {"Bonus", at}}};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
