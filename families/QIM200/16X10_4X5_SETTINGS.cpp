// The common five-by-four template with 192 by 128 symbol art, rows that touch, the bonus bezel's own size, animation
// scales from the scene position of SYMBOL_ANIM_SCALE, no symbol offsets, and win boxes at the symbols' scale.
#include "common/Library/WinboxScale.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 192;
    settings.symbolImageHeight = 128;
    settings.symbolAnimationWidth = 192;
    settings.symbolAnimationHeight = 128;
    BackgroundSize& bonus = settings.backgroundDimensions["Bonus"];
    bonus.Width = scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH");
    bonus.Height = scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT");
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    settings.symbolOffsets.clear();
    settings.CalculateSettings.Wrap(WinboxAtSymbolScale);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
