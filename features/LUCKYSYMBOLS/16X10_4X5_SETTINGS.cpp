// The five-by-four template for lucky symbols: rows that touch, movies offset by the layout and never scaled by the cell,
// the bonus meters and banner moved, and the scale and offsets of the lucky movies.
#include "common/Library/Settings.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    Settings& settings = *game.Settings_Definition;
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {scenes.GetSceneX("ANIMATION_OFFSET", "X"), scenes.GetSceneY("ANIMATION_OFFSET", "Y")};
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsShouldScale = false;
    settings.totalSpins = PanelPoint{.x = 235, .y = 27};
    settings.spinsPlayed = PanelPoint{.x = 170, .y = 27};
    settings.spinsMeter = PanelPoint{.x = 80, .y = 10};
    settings.banner = PanelPoint{.x = 120, .y = 5, .z = 5};
    settings.totalWin = PanelPoint{.x = 725, .y = 380};
    settings.backgroundX = 0;
    settings.backgroundY = -124;

    LuckySettings& lucky = settings.Ext<LuckySettings>();
    lucky.luckySymbolScale = ScenePoint(scenes, "LUCKY_SCALE");
    lucky.multiplierAnimOffset = ScenePoint(scenes, "MULTIPLIER_ANIMATION_OFFSET");
    lucky.multiplierNumOffset = ScenePoint(scenes, "MULTIPLIER_NUM_OFFSET");
    lucky.FadeTimer = scenes.GetSceneFloat("OUTLINE_FADE_TIME", "SECONDS");
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
