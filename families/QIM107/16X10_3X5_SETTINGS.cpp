// The common five-by-three template on a screen of 1440 by 1024: symbol art of 224 pixels, each stage's bezel from its own
// scene over art of the screen's size, no gap between rows, and symbol movies scaled by the symbol size alone.
#include "common/Library/Settings.h"
#include "families/QIM107/QIM107.h"

namespace rw {
namespace {

constexpr double ScreenWidth = 1440, ScreenHeight = 1024;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.screen = {ScreenWidth, ScreenHeight};
    settings.symbolImageWidth = settings.symbolImageHeight = 224;
    for (const auto& [stage, scene] : {std::pair{"Main", "MAIN_BEZEL"}, {"Bonus", "BONUS_BEZEL"}}) {
        settings.backgroundDimensions[stage] = {scenes.GetSceneWidth(scene, "WIDTH"), scenes.GetSceneHeight(scene, "HEIGHT"), ScreenWidth,
                                                ScreenHeight};
        (*settings.backgroundOffsets)[stage] = {scenes.GetSceneX(scene, "X"), scenes.GetSceneY(scene, "Y")};
    }
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsLayout = false;
    settings.symbolOffsets.clear();
    settings.Ext<WinBannerPlace>() = {};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
