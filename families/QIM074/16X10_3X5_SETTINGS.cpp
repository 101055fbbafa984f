// The common five-by-three template with the crown's letter destinations, the multiplier pick's regions and win-text path,
// animations placed and scaled by the layout's "SYMBOL_ANIM" and looping under their symbols' own names, and no panel
// points: the layout places the meters.
#include "common/Game.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"

namespace rw {

namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    UsePickSettings(settings);
    List<Point>& destinations = settings.Ext<CrownSettings>().FlyDestination;
    destinations.clear();
    for (int letter = 1; letter <= CrownLetters; ++letter) destinations.push_back(ScenePoint(scenes, Cat("LETTER_FLY_", letter)));
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 216;
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL_ANIM", "XOFFSET"), scenes.GetSceneFloat("SYMBOL_ANIM", "YOFFSET")};
    settings.symbolAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM", "XSCALE"), scenes.GetSceneFloat("SYMBOL_ANIM", "YSCALE")};
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolOffsets.clear();
    DropPanelPoints(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
