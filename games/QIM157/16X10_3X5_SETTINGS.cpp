// The five-by-three template with the game's symbol art of 240 by 192, its message areas and denomination button further
// out, no meters, labels or gauges of its own, and the template's animation scale and clipping left at their defaults.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 240;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 192;
    settings.messageArea = MessageAreas{{125, 780}, {720, 780}, {1287, 780}};
    if (settings.denomButton) settings.denomButton->x = 1304;
    if (settings.doubleUpButton) settings.doubleUpButton->width = settings.doubleUpButton->height = std::nullopt;
    settings.symbolAnimationScale = {1, 1};
    settings.backgroundClipping = false;
    for (std::optional<PanelPoint>* point : {&settings.leftGauge, &settings.rightGauge, &settings.creditDisplay, &settings.creditMeter,
                                             &settings.creditLabel, &settings.winDisplay, &settings.winMeter, &settings.winLabel,
                                             &settings.betDisplay, &settings.betMeter, &settings.betLabel, &settings.informationMeter})
        point->reset();
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
