// The credit-value family's scene-keyed 3x5 record on 4x5 reels: layers from LAYERS, the bezel's size as the background's,
// the background from GAME_BG, no background offsets, no credit-value keys, and the offsets of the three expansion movies.
#include "common/Library/Settings.h"
#include "families/QIM210/QIM210.h"
#include "host/Scenes.h"

namespace rw::QIM216 {
namespace {

void Load(Game& game) {
    Settings& settings = QIM210::MakeSceneKeyedSettings(game, "LAYERS");
    host::Scenes& scenes = LayoutScenes(game);
    const BackgroundSize bezel{.Width = scenes.GetSceneWidth("BEZEL", "WIDTH"), .Height = scenes.GetSceneHeight("BEZEL", "HEIGHT")};
    settings.backgroundDimensions = {{"Main", bezel}, {"Bonus", bezel}};
    settings.backgroundOffsets.reset();
    settings.background = PanelPoint{
        .x = scenes.GetSceneX("GAME_BG", "X"), .y = scenes.GetSceneY("GAME_BG", "Y"), .z = scenes.GetSceneInt("LAYERS", "BACKGROUND")};
    settings.backgroundX = settings.background->x;
    settings.backgroundY = settings.background->y;
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    settings.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.reelFade.reset();
    settings.totalWin.reset();
    const Point movie{scenes.GetSceneX("EWMOVE_MOVIE", "X"), scenes.GetSceneY("EWMOVE_MOVIE", "Y")};
    for (const std::string_view name : {"EWMove1", "EWMove2", "EWMove3"}) settings.symbolOffsets[std::string(name)].animationOffset = movie;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM216
