// The common five-by-three template with shorter symbol art, symbol movies at the layout's real scale, and the scales and
// offsets of the bonus stack, landing and stack anticipation movies.
#include "common/Library/Settings.h"
#include "families/QIM129/QIM129.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 212;
    settings.symbolImageHeight = 192;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    // Missing keys read 0.
    BonusStackSettings& stacks = settings.Ext<BonusStackSettings>();
    stacks.BonusStackScale = ScenePoint(scenes, "BONUS_SYMBOL_SCALE");
    stacks.BonusStackOffset = ScenePoint(scenes, "BONUS_SYMBOL_OFFSET");
    stacks.SuperStackAnticipationScale = ScenePoint(scenes, "SUPSERSTACK_ANTICIPATION_SCALE");
    stacks.SymbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIMATION_OFFSET");
    stacks.AnticipationAnimationScale = ScenePoint(scenes, "ANTICIPATION_MOVIE_SCALE");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
