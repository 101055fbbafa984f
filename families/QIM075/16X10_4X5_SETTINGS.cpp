// The common five-by-four template with symbol images of 224 by 168, movies that loop under their symbols' own names and
// scale by the symbol's size, the four-row meter panel with the lines and bet-multiplier meters, one feature indicator, and
// the transitions' end time.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"
#include "families/QIM075/QIM075.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 224;
    settings.symbolImageHeight = 168;
    settings.animationsLoop = true;
    settings.animationsLayout = false;
    PlaceFourRowPanel(settings);
    SetPointKey(settings, "lineDisplay", {662, 837});
    SetPointKey(settings, "betMultiplierDisplay", {762, 837});
    settings.Ext<WaysSettings>().transitions.MaxTime = scenes.GetSceneFloat("TRANSITIONS", "MAXTIME");
    settings.FeatureIndicators = 1;
    // Points that the games' own art places; nothing here reads them.
    for (const auto& [key, tag] : {std::pair{"retriggerNumber", "RETRIGGER_AMOUNT"},
                                   {"retriggerNumberDiff", "RETRIGGER_DIFF"},
                                   {"retriggerCapNumber", "RETRIGGER_CAP"},
                                   {"retriggerNumberDiffMax", "RETRIGGER_DIFF_MAX"}})
        SetPointKey(settings, key, ScenePoint(scenes, tag));
    settings.backgroundX = 0;
    settings.backgroundY = -34;
    SetPointKey(settings, "Test", {1, -2});
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
