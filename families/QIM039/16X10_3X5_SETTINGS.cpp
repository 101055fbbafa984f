// The shared template's changes, and the family's own panel: the meters and gauges of its art, and keys kept for its games.
#include "common/Library/Settings.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

// A gauge and the points of its five levels, which share its x and take the same heights.
void SetGauge(Settings& settings, std::optional<PanelPoint>& gauge, std::string_view name, double x, double levelX) {
    gauge = At(x, 160);
    constexpr double levelY[] = {174, 293, 433, 571, 690};
    for (int level = 1; level <= 5; ++level) {
        settings.Keys.Set(Cat(name, ".level", level, ".x"), levelX);
        settings.Keys.Set(Cat(name, ".level", level, ".y"), levelY[level - 1]);
    }
}

void SetPoint(Settings& settings, std::string_view key, Point point) {
    settings.Keys.Set(Cat(key, ".x"), point.x);
    settings.Keys.Set(Cat(key, ".y"), point.y);
}

void Load(Game& game) {
    Settings& settings = ChangeFamilySettings(game, ScreenFamily::QIM039);
    host::Scenes& scenes = LayoutScenes(game);
    SetPoint(settings, "weirdAnimScale", settings.symbolAnimationScale);
    settings.winboxScale = Point{scenes.GetSceneFloat("WINBOX", "SCALE_X"), scenes.GetSceneFloat("WINBOX", "SCALE_Y")};
    SetPoint(settings, "bannerFont", {656, 24});
    settings.Keys.Set("bannerFont.z", 5);
    SetPoint(settings, "spinsAwardedText", {720, 140});
    SetPoint(settings, "linesLabelOffset", {-30, 44});

    SetGauge(settings, settings.leftGauge, "leftGauge", 68, 96);
    SetGauge(settings, settings.rightGauge, "rightGauge", 1310, 1338);
    settings.creditMeter = At(340, 831), settings.creditLabel = At(409, 810);
    settings.winDisplay = At(950, 837), settings.winMeter = At(803, 831), settings.winLabel = At(832, 810);
    settings.betDisplay = At(714, 837), settings.betMeter = At(629, 831), settings.betLabel = At(680, 810);
    settings.informationMeter = At(104, 770);
    settings.totalSpins = At(1301, 32), settings.spinsPlayed = At(1186, 32), settings.spinsMeter = At(1135, 1);
    settings.creditsSummary = At(720, 350);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
