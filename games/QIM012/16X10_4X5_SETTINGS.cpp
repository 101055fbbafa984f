// The five-by-four template with the 16:9 panel, touching rows, movies at their computed scale, and a second, smaller reel
// geometry for the bonus that the record carries for the host.
#include "common/Library/Settings.h"
#include "games/QIM012/QIM012.h"

namespace rw {
namespace {

constexpr double BonusSymbolWidth = 232 * 0.895, BonusSymbolHeight = 155 * 0.895, BonusDividerWidth = 8;
constexpr Point BonusReelStripStart{147, 95};
constexpr Point WinBox{230, 144};

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolAnimationWidth = 256;
    settings.symbolAnimationHeight = 166;
    AddBonusGeometry(settings, WinBox);
    settings.dividerHeight = 0;
    settings.animationsLayout = false;
    settings.backgroundClipping = true;
    PlacePanelOf(settings, Geometry::k16x9_4x5);
}

const Module module{"16X10_4X5_SETTINGS", Load};

// The bonus cells step by their own size and dividers, lowered by each reel's offset as the main ones are.
void CalculateBonusGeometry(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                            std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    BonusGeometry& bonus = self.Ext<BonusGeometry>();
    bonus.bonusSymbolScale = {BonusSymbolWidth / self.symbolImageWidth, BonusSymbolHeight / self.symbolImageHeight};
    bonus.winBoxScale = {self.symbolWidth / self.Keys.Number("winBoxWidth"), self.symbolHeight / self.Keys.Number("winBoxHeight")};
    bonus.bonusReel.clear();
    bonus.bonusDividerX.clear();
    bonus.bonusDividerY.clear();
    int longest = 0;
    for (int r = 1; r <= reels.size(); ++r) {
        List<CellPoint>& cells = bonus.bonusReel.push_back({});
        for (int s = 1; s <= reels[r]; ++s)
            cells.push_back({BonusReelStripStart.x + (BonusSymbolWidth + BonusDividerWidth) * (r - 1),
                             BonusReelStripStart.y + BonusSymbolHeight * (s - 1) + self.reelOffsets[r].y + self.dividerHeight * (s - 1)});
        bonus.bonusDividerX.push_back(cells[1].x - BonusDividerWidth);
        longest = std::max(longest, reels[r]);
    }
    for (int s = 1; s <= longest; ++s) bonus.bonusDividerY.push_back(bonus.bonusReel[1][s].y - self.dividerHeight);
    self.game.Print("reels calculated");
}

}  // namespace

void AddBonusGeometry(Settings& settings, Point winBox) {
    settings.bonusReelStripStart = BonusReelStripStart;
    settings.Keys.Set("bonusSymbolWidth", BonusSymbolWidth);
    settings.Keys.Set("bonusSymbolHeight", BonusSymbolHeight);
    settings.Keys.Set("winBoxWidth", winBox.x);
    settings.Keys.Set("winBoxHeight", winBox.y);
    settings.Keys.Set("bonusDividerWidth", BonusDividerWidth);
    settings.CalculateSettings.Wrap(CalculateBonusGeometry);
}

}  // namespace rw
