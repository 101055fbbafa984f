// The common five-by-three template, with the family's panel along the top, gauges of five lines down each side, one scale
// pair for every symbol movie, and the retrigger pop-up's texts placed by the layout.
#include "common/Library/AnimationScale.h"
#include "common/Library/Settings.h"
#include "families/QIM047/QIM047.h"

namespace rw {
namespace {

// Fills the settings definition for one screen layout, partly with fixed coordinates and partly
// with values read from the layout's scene tables. Settings that have a field of their own are
// assigned directly, while the rest become dotted text keys with one number each. The movie scale
// and the explode shift go into the CascadeSettings extension, the type through which
// DrawCellMovie and the explode state read them when they draw.
PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

// The five line values of a gauge, down its side, and the label above them.
void SetGaugeValues(Settings& settings, std::string_view gauge, double x) {
    int line = 0;
    for (const double y : {183, 312, 436, 565, 697}) {
        // Lines count from 1, and the increment belongs to the x key alone, so x must be set
        // before y for both to name the same line. For the left gauge the first pass writes
        // leftGauge.values.1.x = 129 and leftGauge.values.1.y = 183, the last leftGauge.values.5.y
        // = 697.
        settings.Keys.Set(Cat(gauge, ".values.", ++line, ".x"), x);
        settings.Keys.Set(Cat(gauge, ".values.", line, ".y"), y);
    }
    settings.Keys.Set(Cat(gauge, ".linesLabelOffset.x"), -33);
    settings.Keys.Set(Cat(gauge, ".linesLabelOffset.y"), 45);
}

// Splits a point into two number keys: infoBorder with 100 and 102 becomes infoBorder.x = 100 and
// infoBorder.y = 102.
void SetPoint(Settings& settings, std::string_view key, double x, double y) {
    settings.Keys.Set(Cat(key, ".x"), x);
    settings.Keys.Set(Cat(key, ".y"), y);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    CascadeSettings& cascade = settings.Ext<CascadeSettings>();
    cascade.weirdAnimScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    // An empty or absent table leaves the offset as it was; while it is unset, explode movies are
    // drawn with a zero shift.
    if (!scenes.GetTagAsTable("ANIM_EXPLODE_OFFSET").Entries().empty())
        cascade.explodeAnimationOffset = Point{scenes.GetSceneX("ANIM_EXPLODE_OFFSET", "X"), scenes.GetSceneY("ANIM_EXPLODE_OFFSET", "Y")};

    settings.bezel = At(0, 0);
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsShouldScale = false;
    settings.leftGauge = At(100, 180);
    settings.rightGauge = At(1285, 180);
    SetGaugeValues(settings, "leftGauge", 129);
    SetGaugeValues(settings, "rightGauge", 1312);
    settings.creditDisplay = At(495, 40);
    settings.creditMeter = At(355, 30);
    settings.creditLabel = At(430, 10);
    settings.winDisplay = At(950, 40);
    settings.winMeter = At(810, 30);
    settings.winLabel = At(845, 10);
    settings.betDisplay = At(725, 40);
    settings.betMeter = At(640, 30);
    settings.betLabel = At(688, 10);
    settings.informationMeter = At(100, 780);
    settings.totalSpins = At(1270, 40);
    settings.spinsPlayed = At(1160, 40);
    settings.spinsMeter = At(1100, 10);
    settings.messageArea = MessageAreas{At(110, 104), At(730, 104), At(1337, 104)};
    settings.banner = PanelPoint{.x = 490, .y = 820, .z = 5};
    settings.doubleUpButton = At(118, 819);
    // Drops the per-symbol offsets that the settings held before this module.
    settings.symbolOffsets.clear();
    SetPoint(settings, "WGBetButton", 630, 10);
    SetPoint(settings, "randomBonus", 25, 25);
    SetPoint(settings, "infoBorder", 100, 102);
    settings.Keys.Set("retriggerScale.x", scenes.GetSceneFloat("RETRIGGER", "SCALE_X"));
    settings.Keys.Set("retriggerScale.y", scenes.GetSceneFloat("RETRIGGER", "SCALE_Y"));
    SetPoint(settings, "retriggerTransition", scenes.GetSceneX("RETRIGGER_NUM", "X"), scenes.GetSceneY("RETRIGGER_NUM", "Y"));
    SetPoint(settings, "limitTransition", scenes.GetSceneX("RETRIGGER_LIMIT", "X"), scenes.GetSceneY("RETRIGGER_LIMIT", "Y"));
    settings.CalculateSettings.Wrap(AnimateAtSymbolScale);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
