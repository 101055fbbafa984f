// The common five-by-four template with image and movie sizes from the layout, touching rows, looping movies that scale by
// their own size, and the family's four-row panel with the lines and bet-multiplier meters.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("ANIMATION_SOURCE", "WIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("ANIMATION_SOURCE", "HEIGHT");
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.animationsLoop = true;
    settings.animationsLayout = false;
    PlaceFourRowPanel(settings);
    SetPointKey(settings, "lineDisplay", {662, 837});
    SetPointKey(settings, "betMultiplierDisplay", {762, 837});
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
