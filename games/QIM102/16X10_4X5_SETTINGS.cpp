// The five-by-four template with symbol images of the movies' size, looping movies scaled by the animation scales, the
// lines and bet-multiplier meters, one feature indicator, the points and scales of the retrigger pop-up's numbers and the
// transitions' end time; the template's option buttons are gone.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

// A number of the retrigger pop-up: its point, and one scale for both directions.
void SetRetriggerNumber(Settings& settings, host::Scenes& scenes, std::string_view key, std::string_view tag) {
    SetPointKey(settings, key, ScenePoint(scenes, tag));
    const double scale = scenes.GetSceneFloat(tag, "SCALE");
    settings.Keys.Set(Cat(key, ".xScale"), scale);
    settings.Keys.Set(Cat(key, ".yScale"), scale);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 224;
    settings.symbolImageHeight = 168;
    settings.animationsLoop = true;
    settings.animationsLayout = false;
    PlaceFourRowPanel(settings);
    // The pop-up's art places these numbers; no transition here draws them.
    SetRetriggerNumber(settings, scenes, "retriggerNumber", "RETRIGGER_AMOUNT");
    SetRetriggerNumber(settings, scenes, "retriggerNumberDiff", "RETRIGGER_DIFF");
    SetRetriggerNumber(settings, scenes, "retriggerCapNumber", "RETRIGGER_CAP");
    SetRetriggerNumber(settings, scenes, "retriggerNumberDiffMax", "RETRIGGER_DIFF_MAX");
    settings.backgroundX = 0;
    settings.backgroundY = -34;
    SetPointKey(settings, "lineDisplay", {662, 837});
    SetPointKey(settings, "betMultiplierDisplay", {762, 837});
    settings.Keys.Set("transitions.MaxTime", scenes.GetSceneFloat("TRANSITIONS", "MAXTIME"));
    settings.FeatureIndicators = 1;
    SetPointKey(settings, "Test", {1, -2});
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
