// The win cycles tell ways awards from line awards by the award's own paylines, not by the stage's "Ways" flag, since one
// act can hold both; each winning cell shows its movie alone, its static symbol hidden, and every win animates, at or
// below the bet too. The free spins' win cycle is a copy of this one.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void MarkWinningSegments(WinCycle& self, const host::Award* award) {
    Game& game = self.game;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (List<SymbolCell>& reel : cells)
        for (SymbolCell& cell : reel) cell.winningSymbol = false;
    if (!award) return;
    for (const host::Cell& involved : award->involved) {
        const int reel = involved.reel + 1, segment = involved.segment + 1;
        SymbolCell* const cell = FindCell(cells, reel, segment);
        if (!cell) continue;
        cell->winningSymbol = true;
        game.VisibleSymbolAttr->Hide(reel, segment);
    }
}

// Decided by the award's own payline list, not by the stage's ways flag: a scatter comes with none and shows white.
host::Tint GetAwardColor(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!award.paylineList) return Surface::GenerateColor(1, 1, 1, 1);
    if (award.paylines.empty()) return WayColor(utility.CurrentAward);
    const int payline = award.paylines.ValueOr(utility.CurrentLine, award.paylines[1]);
    return game.Stage->GetPaylineColor(payline - 1);
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(*symbol);
    const bool bonus = *symbol == stage.GetBonusSymbol();
    std::string movie;
    if (ActiveSettings(game).animationsLoop && !bonus)
        movie = name;
    else if (bonus && stage.MovieExists(Cat(name, "Loop")))
        return Cat(name, "Loop");
    else
        movie = Cat(name, bonus || !self.UseLoopMovie() ? "WinCycle" : "Loop");
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.MarkWinningSegments = MarkWinningSegments;
    winCycle.GetAwardColor = GetAwardColor;
    winCycle.GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
