// The five-by-four template with movies of 256 x 166, rows that touch, the meter panel lower and without gauges, labels or
// information meter, and a smaller bonus cell grid beside the main one, which no module of the game reads.
#include "common/Game.h"
#include "families/QIM054/QIM054.h"

namespace rw {
namespace {

void At(std::optional<PanelPoint>& point, double x, double y) {
    if (!point) point.emplace();
    point->x = x;
    point->y = y;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolAnimationWidth = 256;
    settings.symbolAnimationHeight = 166;
    settings.dividerHeight = 0;
    settings.backgroundClipping = true;

    At(settings.creditDisplay, 432, 706);
    At(settings.winDisplay, 675, 706);
    At(settings.betDisplay, 915, 706);
    At(settings.creditMeter, 340, 694);
    At(settings.winMeter, 535, 694);
    At(settings.betMeter, 825, 694);
    MessageAreas& messages = settings.messageArea ? *settings.messageArea : settings.messageArea.emplace();
    messages.left.x = 70;
    messages.center.x = 660;
    messages.right.x = 1300;
    messages.left.y = messages.center.y = messages.right.y = 660;
    At(settings.doubleUpButton, settings.doubleUpButton ? settings.doubleUpButton->x : 0, 690);
    At(settings.gameOptionsButton, settings.gameOptionsButton ? settings.gameOptionsButton->x : 0, 690);
    At(settings.denomButton, 1184, 690);
    At(settings.autoPlayButton, 1080, 690);
    for (std::optional<PanelPoint>* dropped : {&settings.leftGauge, &settings.rightGauge, &settings.creditLabel, &settings.winLabel,
                                               &settings.betLabel, &settings.informationMeter})
        dropped->reset();

    BonusGrid& grid = settings.Ext<BonusGrid>();
    grid.winBoxWidth = 230;
    grid.winBoxHeight = 144;
    settings.bonusReelStripStart = Point{147, 95};
    settings.CalculateSettings.Wrap(CalculateBonusGrid);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
