// The common five-by-four template with the 16:9 template's panel, movies of their own size, and the bonus cell grid.
#include "common/Game.h"
#include "common/Library/CalculationTrace.h"
#include "families/QIM054/QIM054.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolAnimationWidth = 232;
    settings.symbolAnimationHeight = 150;
    settings.dividerHeight = 0;
    // Movies scale by the cell over their own size.
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};
    settings.backgroundClipping = true;
    PlacePanelOf(settings, Geometry::k16x9_4x5);
    settings.bonusReelStripStart = Point{147, 95};
    AddBonusGrid(settings);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace

void AddBonusGrid(Settings& settings) {
    settings.Ext<BonusGrid>();
    // The template's calculation prints the line between its divider passes, where the bonus grid's passes stand beside them.
    settings.Ext<CalculationTrace>().reelsCalculated = true;
    settings.CalculateSettings.Wrap(CalculateBonusGrid);
}

void CalculateBonusGrid(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                        std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    BonusGrid& grid = self.Ext<BonusGrid>();
    grid.bonusHorizontalSymbolScale = grid.bonusSymbolWidth / self.symbolImageWidth;
    grid.bonusVerticalSymbolScale = grid.bonusSymbolHeight / self.symbolImageHeight;
    grid.winBoxHorizontalScale = self.symbolWidth / grid.winBoxWidth;
    grid.winBoxVerticalScale = self.symbolHeight / grid.winBoxHeight;

    grid.bonusReel.clear();
    grid.bonusDividerX.clear();
    grid.bonusDividerY.clear();
    grid.bonusReelX.clear();
    grid.bonusReelY.clear();
    const Point start = self.bonusReelStripStart.value_or(self.reelStripStart);
    int longest = 1;
    for (int r = 1; r <= reels.size(); ++r) {
        List<CellPoint>& cells = grid.bonusReel.push_back({});
        for (int s = 1; s <= reels[r]; ++s)
            cells.push_back({start.x + (r - 1) * (grid.bonusSymbolWidth + grid.bonusDividerWidth),
                             start.y + (s - 1) * (grid.bonusSymbolHeight + self.dividerHeight) + self.reelOffsets[r].y});
        longest = std::max(longest, reels[r]);
    }
    for (const List<CellPoint>& cells : grid.bonusReel) grid.bonusDividerX.push_back(cells[1].x - grid.bonusDividerWidth);
    for (int s = 1; s <= longest && !grid.bonusReel.empty(); ++s) grid.bonusDividerY.push_back(grid.bonusReel[1][s].y - self.dividerHeight);
}

}  // namespace rw
