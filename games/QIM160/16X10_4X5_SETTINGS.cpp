// The five-by-four template with movies of 256 x 166, rows that touch, the 16:9 template's lower panel without gauges,
// labels or information meter, and a smaller bonus cell grid beside the main one, which no module of the game reads.
#include "common/Game.h"
#include "families/QIM054/QIM054.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolAnimationWidth = 256;
    settings.symbolAnimationHeight = 166;
    settings.dividerHeight = 0;
    settings.backgroundClipping = true;
    PlacePanelOf(settings, Geometry::k16x9_4x5);

    BonusGrid& grid = settings.Ext<BonusGrid>();
    grid.winBoxWidth = 230;
    grid.winBoxHeight = 144;
    settings.bonusReelStripStart = Point{147, 95};
    AddBonusGrid(settings);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
