// The common five-by-three template with the multiplier pick's regions and win-text path, animations placed and scaled
// by the layout and looping under their symbols' own names, and no panel points: the layout places the meters.
#include "common/Game.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    UsePickSettings(settings);
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 216;
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL_ANIM_OFFSET", "X"), scenes.GetSceneFloat("SYMBOL_ANIM_OFFSET", "Y")};
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "Y")};
    settings.symbolOffsets.clear();
    DropPanelPoints(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
