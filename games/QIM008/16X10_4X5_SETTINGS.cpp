// The five-by-four template with the image, movie and bezel sizes of the layout, touching rows, movies that loop at their
// computed scale, the panel's credit and messages a little moved, and the banner lower.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("ANIMATION_SOURCE", "WIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("ANIMATION_SOURCE", "HEIGHT");
    for (auto& [stage, background] : settings.backgroundDimensions) {
        background.SrcImageWidth = scenes.GetSceneInt("GAME_BEZEL", "SRCWIDTH");
        background.SrcImageHeight = scenes.GetSceneInt("GAME_BEZEL", "SRCHEIGHT");
    }
    settings.dividerHeight = 0;
    settings.animationsLoop = true;
    settings.animationsLayout = false;
    settings.creditDisplay->x = 474;
    for (PanelPoint* area : {&settings.messageArea->left, &settings.messageArea->center, &settings.messageArea->right}) area->y = 778;
    settings.banner->y = 18;
    settings.doubleUpButton = settings.gameOptionsButton = settings.denomButton = settings.autoPlayButton = std::nullopt;
    // Carried for the host; nothing here reads them.
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    SetPointKey(settings, "lineDisplay", {662, 837});
    SetPointKey(settings, "betMultiplierDisplay", {762, 837});
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
