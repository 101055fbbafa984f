// At rest, the super symbols whose indicator lies above the window; those in the window come with their indicator's cell.
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainUtility.DrawSymbols.SuperSymbols";

void DrawSymbolsAndAbove(DrawSymbols& self, std::optional<double> scale) {
    self.Parent(Id).CallFor(self, scale);
    StageUtility& utility = self.game.Utility();
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
}

void DrawAboveSymbols(StageUtility& self) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (!supers.On() || !self.HasSymbolAttr()) return;
    VisibleSymbolGrid& grid = self.VisibleSymbols;
    Grid<SymbolCell>& cells = self.SymbolAttr();
    for (int reel = 1; reel <= grid.Above.size(); ++reel) {
        const List<int>& above = grid.Above[reel];
        for (int k = 1; k <= above.size(); ++k) {
            if (!supers.IsIndicator(above[k])) continue;
            const auto hidden = game.HiddenSSTable.find(reel);
            if (hidden != game.HiddenSSTable.end() && hidden->second.contains(-k)) continue;
            if (!cells.Has(reel) || cells[reel].empty() || !cells[reel][1].show) continue;
            DrawRestingSuperSymbol(game, reel, -k, supers.GetSuperSymbol(reel, -k));
        }
    }
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DrawSymbols = extendWithId(main.DrawSymbols, Id);
    main.DrawSymbols->exec = DrawSymbolsAndAbove;
    main.DrawAboveSymbols = DrawAboveSymbols;
}

const Module module{"MainUtility/MainDrawAboveSymbols", Load};

}  // namespace
}  // namespace rw
