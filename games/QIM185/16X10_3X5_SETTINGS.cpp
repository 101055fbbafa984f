// The five-by-three template with the symbol, art, animation and divider sizes read as plain numbers from the layout, the
// free games' own bezel, 602-pixel-high background art, the transitions placed at the reels' corner, grouped paylines, and
// no meter panel, buttons or symbol offsets of its own.
#include "common/Game.h"
#include "common/Library/ReelCornerSettings.h"
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

constexpr double BackgroundArtHeight = 602;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneFloat("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneFloat("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT")};
    for (auto& [stage, size] : settings.backgroundDimensions) size.SrcImageHeight = BackgroundArtHeight;
    settings.backgroundOffsets.value()["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.dividerWidth = scenes.GetSceneFloat("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneFloat("DIVIDER", "HEIGHT");
    ReelCornerSettings(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
