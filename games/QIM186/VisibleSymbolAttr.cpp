// The rows around every reel hold the blank symbol in both stages, and the free spins' window does too, so that their reels
// show empty until the first free spin lands. The main window keeps its symbols, whose records say blank until the reels
// next stop.
#include "common/Library/VisibleSymbolAttr.h"

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolsInitialiser.h"
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

void Init(VisibleSymbolAttr& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    VisibleSymbolGrid& grid = utility.VisibleSymbols;
    if (grid.empty()) return;
    const int blank = QIM186Of(*game.MainUtility).blankSymbolIndex;
    const bool bonus = game.StageName() == "Bonus";
    SpinnerInit* const spinnerInit = VisibleSymbolsInitialiser(utility);
    Grid<SymbolCell> cells;
    utility.AboveSymbolAttr = {};
    utility.BelowSymbolAttr = {};
    for (int reel = 1; reel <= grid.size(); ++reel) {
        List<SymbolCell>& column = cells.push_back({});
        utility.AboveSymbolAttr.push_back({}).push_back({}).index = blank;
        utility.BelowSymbolAttr.push_back({}).push_back({}).index = blank;
        for (int segment = 1; segment <= grid[reel].size(); ++segment) {
            if (bonus) grid[reel][segment] = blank;
            SymbolCell& cell = column.push_back({});
            cell.index = blank;
            cell.name = game.Stage->GetSymbolName(grid[reel][segment]);
            cell.show = true;
            cell.win = cell.animatedWin = false;
        }
        // A spinner that rebuilds the visible symbols makes the rows around the window its own way.
        if (!spinnerInit) grid.Above.Grow(reel) = grid.Below.Grow(reel) = List<int>{blank};
    }
    utility.symbolAttr = std::move(cells);
    if (spinnerInit) spinnerInit->VisibleSymbols();
}

void Load(Game& game) {
    game.VisibleSymbolAttr->Init = Init;
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
