// The common five-by-three template with the free spins on a bezel and a reel start of their own, whole-pixel rows that
// touch, movies scaled as the symbols, and the meter panel a little higher.
#include <cmath>

#include "common/Library/Settings.h"
#include "common/Library/StageReelStrip.h"
#include "common/Platform.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

bool ForBonus(Game& game, std::optional<std::string_view> stageName) {
    return (game.Stage && game.StageName() == "Bonus") || stageName == "Bonus";
}

// The reel start is the stage's; rows lie on whole pixels, each cell as high as the gap to the next, the last one a symbol
// high; the reel area follows the cells, and the dividers them.
void PlaceStageCells(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    Game& game = self.game;
    PlaceReelStripForStage(self, ForBonus(game, stageName));
    previous(self, reels, stageName);
    // Every row steps by the whole pixels of one row, so with a fractional symbol height all but the last cell are as high.
    const double rowStep = std::floor(self.symbolHeight + self.dividerHeight);
    for (List<CellPoint>& cells : self.reel) {
        for (int s = 1; s <= cells.size(); ++s) {
            cells[s].y = std::floor(self.reelStripStart.y) + rowStep * (s - 1);
            game.Print("Segment {}: symbol width {}, divider width {}", s, self.symbolWidth, self.dividerWidth);
        }
        for (int s = 1; s <= cells.size(); ++s) cells[s].height = s < cells.size() ? cells[s + 1].y - cells[s].y : self.symbolHeight;
    }
    PlatformSettings* const platform = game.Platform ? game.Platform->Settings.get() : nullptr;
    if (game.Stage && platform && platform->ConfigureReelArea) platform->ConfigureReelArea();
    for (int s = 1; s <= self.dividerY.size(); ++s) self.dividerY[s] = self.reel[1][s].y - self.dividerHeight;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    ScaleMoviesAsSymbols(settings);
    MeasureBackground(settings, "Bonus", "BONUS_BEZEL");
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsLoop = true;
    settings.backgroundClipping = true;
    settings.creditDisplay = At(448, 825);
    settings.winDisplay = At(717, 825);
    settings.betDisplay = At(983, 825);
    SetPointKey(settings, "bonusCreditDisplay", {472, 837});
    SetPointKey(settings, "bonusWinDisplay", {722, 837});
    SetPointKey(settings, "bonusBetDisplay", {962, 837});
    settings.messageArea = MessageAreas{At(120, 777), At(700, 777), At(1317, 777)};
    SetPointKey(settings, "tranIntro", {725, 0});
    SetPointKey(settings, "totalBonus", {725, 220});
    SetPointKey(settings, "retriggerNum", {700, 160});
    settings.Keys.Set("retriggerNum.scaleX", 3.0);
    settings.Keys.Set("retriggerNum.scaleY", 3.0);
    SetPointKey(settings, "retriggerLimit", {990, 215});
    settings.Keys.Set("retriggerLimit.scaleX", 0.5);
    settings.Keys.Set("retriggerLimit.scaleY", 0.5);
    settings.CalculateSettings.Wrap(PlaceStageCells);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
