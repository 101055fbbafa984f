// The settings of QIM029's screen, whose rows land on whole pixels: symbol movies play at the symbol scale, the wilds' at
// their own, and each cell knows its height to the next row.
#include <cmath>

#include "common/Library/Settings.h"
#include "games/QIM029/StageReelSettings.h"

namespace rw {
namespace {

constexpr double WildAnimationSize = 224;

// Rows start at the strip's y rounded down and step by the cell and divider height rounded down, with no reel's own
// offset, so that every row lands on a whole pixel; the divider rows follow them.
void CalculateWholeRows(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels, {.animationScales = false});
    self.horizontalAnimationScale = self.horizontalSymbolScale;
    self.verticalAnimationScale = self.verticalSymbolScale;
    self.Keys.Set("horizontalWildScale", self.symbolWidth / self.Keys.Number("wildAnimationWidth"));
    self.Keys.Set("verticalWildScale", self.symbolHeight / self.Keys.Number("wildAnimationHeight"));
    const double top = std::floor(self.reelStripStart.y), step = std::floor(self.symbolHeight + self.dividerHeight);
    for (List<CellPoint>& cells : self.reel) {
        for (int s = 1; s <= cells.size(); ++s) {
            self.game.Print("symbolWidth: {}", self.symbolWidth);
            cells[s].y = top + step * (s - 1);
        }
        for (int s = 1; s <= cells.size(); ++s) cells[s].height = s < cells.size() ? cells[s + 1].y - cells[s].y : self.symbolHeight;
    }
    for (int s = 1; s <= self.dividerY.size(); ++s) self.dividerY[s] = top + step * (s - 1) - self.dividerHeight;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.Keys.Set("wildAnimationWidth", WildAnimationSize);
    settings.Keys.Set("wildAnimationHeight", WildAnimationSize);
    settings.CalculateSettings = CalculateWholeRows;
    LoadStageReelSettings(game);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
