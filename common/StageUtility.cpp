/*
 * Answers for the stage in play, compares winning cells with paylines, and works out the free
 * games' win. The plain queries forward to game.Stage, whichever record they are called on. The
 * symbol attributes belong to the record itself and are built on first demand through its
 * BuildSymbolAttr hook.
 */
#include "common/StageUtility.h"

#include "common/BonusUtility/BonusWinMeter.h"
#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {

Grid<SymbolCell>& StageUtility::SymbolAttr() {
    if (!symbolAttr) BuildSymbolAttr();
    // The builder may leave nothing behind, so the result is tested again before it is
    // dereferenced.
    if (!symbolAttr)
        Fail(
            "SymbolAttr of the stage \"{}\" cannot be built before its visible symbols are known: the host gives each stage's "
            "resting reels, with host::RestReels(game, \"{}\", visible, above, below), before the game first enters it",
            game.StageName(), game.StageName());
    return *symbolAttr;
}

bool StageUtility::HasSymbolAttr() {
    if (!symbolAttr) BuildSymbolAttr();
    return symbolAttr.has_value();
}

host::Act& StageUtility::ActInPlay() {
    host::Act* const act = GetCurrentAct();
    if (!act) Fail("the stage \"{}\" has no current act yet", game.StageName());
    return *act;
}

bool StageUtility::CheckFeature(std::string_view name) const {
    return Contains(game.Stage->GetMathFlags(), name);
}

double StageUtility::GetBetMultiplier() const {
    return game.Stage->GetBetMultiplier();
}

int StageUtility::GetBetLevel() const {
    return game.Stage->GetBetLevel();
}

void StageUtility::CopyReelPicture(Grid<int>& target, int act) const {
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            target[reel].Grow(segment) = stage.GetReelPicture(act, reel, segment);
}

bool PaylineActive(const List<List<int>>& paylines, const std::map<int, int>& cells, int active) {
    for (int line = 1; line <= std::min(active, paylines.size()); ++line) {
        const List<int>& rows = paylines[line];
        bool through = true;
        // Cells count rows from 0 and paylines from 1, so row 0 matches a payline entry of 1. A
        // reel missing from the line reads as 0, which row -1 would match but for the test against
        // negatives.
        for (const auto& [reel, row] : cells) through = through && row >= 0 && rows.ValueOr(reel, 0) == row + 1;
        if (through) return true;
    }
    return false;
}

bool PaylineActive(const List<List<int>>& paylines, const List<int>& rows, int active) {
    std::map<int, int> cells;
    for (int reel = 1; reel <= rows.size(); ++reel) cells[reel] = rows[reel];
    return PaylineActive(paylines, cells, active);
}

Money WonInFreeGames(Game& game) {
    const StageUtility& bonus = *game.BonusUtility;
    const CarriedWinMeter* const carry = bonus.FindExt<CarriedWinMeter>();
    // With 500 on the bonus meter and 200 on the main one, this branch gives 500 and the
    // subtraction below 300.
    if (game.LYT.Is("PRESENTATION.PRE_ROLL_UP", "TRUE") && !(carry && carry->carried)) return bonus.winMeter;
    return bonus.winMeter - game.MainUtility->winMeter;
}

}  // namespace rw
