// The common four-by-five template with the layout's animation offset, movies at the symbols' own scales, the choice pick's
// movies at the screen's corner and its three choice areas.
#include "common/Game.h"
#include "common/Transition/ChoiceChain.h"

namespace rw {
namespace {

constexpr int Choices = 3;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationOffset = {scenes.GetSceneX("ANIMATION_OFFSET", "X"), scenes.GetSceneY("ANIMATION_OFFSET", "Y")};
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    settings.Ext<ChoiceSettings>().PickActivator = PickChoicePositions(scenes, Choices);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
