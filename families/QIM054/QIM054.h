#pragma once

#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"

namespace rw {

// The free spins' own cells, smaller than the main ones, kept beside them in the settings (`settings.Ext<BonusGrid>()`).
// Derived with the settings; where the bonus stage is drawn on them is a game's choice.
struct BonusGrid {
    double bonusSymbolWidth = 232 * 0.895, bonusSymbolHeight = 155 * 0.895;
    // The win-box art's own size.
    double winBoxWidth = 232, winBoxHeight = 150;
    double bonusDividerWidth = 8;

    // Per reel its cells from the top; the x of the divider before each reel, the y of the one above each row.
    Grid<CellPoint> bonusReel;
    List<double> bonusDividerX, bonusDividerY;
    // Kept for games that fill them; every calculation empties them.
    List<double> bonusReelX, bonusReelY;
    double bonusHorizontalSymbolScale = 1, bonusVerticalSymbolScale = 1;
    double winBoxHorizontalScale = 1, winBoxVerticalScale = 1;
};

// Wraps `CalculateSettings`: after the template's own calculation, the bonus cells and scales of the settings' `BonusGrid`,
// from `bonusReelStripStart` (the main origin without one).
void CalculateBonusGrid(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                        std::optional<std::string_view> stageName);
// Gives the record its `BonusGrid` and that calculation, with the console line "reels calculated" between the divider
// columns and the divider rows.
void AddBonusGrid(Settings& settings);

// The main win cycle's movie choice before the family replaced it, for the layers after it: `winCycle.Ext<CommonWinCycle>()`.
struct CommonWinCycle {
    std::remove_const_t<BodyOf<&WinCycle::GetMovieForPosition>> common_GetMovieForPosition;
};

}  // namespace rw
