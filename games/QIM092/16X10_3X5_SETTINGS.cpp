// The main stage's record: the family's raised panel, image sizes and torrik destinations, with both stages' backgrounds
// sized and placed by the game background's tag.
#include "families/QIM023/QIM023.h"
#include "games/QIM092/QIM092.h"

namespace rw {

namespace {

// A background's size on screen and the size of its source image, from the tag's WIDTH, HEIGHT, SRCWIDTH and SRCHEIGHT.
BackgroundSize Background(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT"), double(scenes.GetSceneInt(tag, "SRCWIDTH")),
            double(scenes.GetSceneInt(tag, "SRCHEIGHT"))};
}

Point At(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
}

}  // namespace

void ApplyGameSettings(Game& game, Settings& settings, std::string_view mainBackground, std::string_view bonusBackground) {
    ApplyFamilySettings(game, settings, true);
    host::Scenes& scenes = LayoutScenes(game);
    settings.backgroundDimensions = {{"Main", Background(scenes, mainBackground)}, {"Bonus", Background(scenes, bonusBackground)}};
    settings.backgroundOffsets = {{{"Main", At(scenes, mainBackground)}, {"Bonus", At(scenes, bonusBackground)}}};
}

namespace {

void Load(Game& game) {
    ApplyGameSettings(game, *game.Settings_Definition, "GAME_BG", "GAME_BG");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
