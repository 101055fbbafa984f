// The family's screen with cells of the game's art size, the dividers of the layout, the panel's credit and messages a
// little moved, the banner lower, the lines and bet-multiplier meters, and no option buttons. The pick's places and the
// bonus bezel stay the family's.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 240;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 144;
    settings.dividerHeight = scenes.GetSceneHeight("DIVIDER", "HEIGHT");
    settings.creditDisplay->x = 474;
    for (PanelPoint* area : {&settings.messageArea->left, &settings.messageArea->center, &settings.messageArea->right}) area->y = 776;
    settings.banner->y = 18;
    settings.doubleUpButton = settings.gameOptionsButton = settings.denomButton = settings.autoPlayButton = std::nullopt;
    // Carried for the host; nothing here reads them.
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    SetPointKey(settings, "lineDisplay", {662, 837});
    SetPointKey(settings, "betMultiplierDisplay", {762, 837});
    settings.Keys.Set("pickTime", 1);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
