// The super-symbol library of common/Library/SuperSymbols.h, with the pack's at-rest drawing: an indicator's cell draws its
// whole super symbol, or its own symbol in each cell it covers where the stage lacks its art.
#include "features/SUPERSYMBOLS/SuperSymbols.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/Library/HostAnswers.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "host/Host.h"

namespace rw {

// While it draws the cells, whose drawing draws the super symbols over them in turn: not this one again.
struct DrawingOwnSymbol {
    bool drawing = false;
};

void DrawRestingSuperSymbol(Game& game, int reel, int row, const SuperSymbolInfo& info) {
    GameStage& stage = *game.Stage;
    Symbol& symbol = *game.Symbol;
    if (stage.SpriteExists(info.name) || stage.MovieExists(info.name)) return symbol.Ext<SuperDraw>().Draw(reel, row, info.name, info.size);
    const VisibleRows visible = Supers(game).CountVisibleSuperSegments(reel, row, info.size);
    const std::string name = stage.GetSymbolName(info.symbol);
    bool& drawing = symbol.Ext<DrawingOwnSymbol>().drawing;
    drawing = true;
    for (int column = reel; column < reel + info.size.width && column <= stage.GetReelCount(); ++column)
        for (int cell = visible.first; cell < visible.first + visible.count && cell <= stage.GetSegmentCount(column); ++cell)
            symbol.Draw(column, cell, name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    drawing = false;
}

SuperSpinner& SuperSpinnerOf(Game& game) {
    return Require(game.Ext<SuperSymbolGame>().spinner.get(), "SuperSpinner");
}

const std::map<int, std::map<int, int>>& BigReelReplacementOf(Game& game, Act& act) {
    const SuperSymbolAct* fields = act.FindExt<SuperSymbolAct>();
    if (!fields || !fields->BigReelReplacement)
        Fail("the {} stage's act {} has no BigReelReplacement, which its super symbols need", game.StageName(), game.Utility().CurrentAct);
    return *fields->BigReelReplacement;
}

namespace {

// An indicator's cell at rest draws its whole super symbol as well, clipped to the window.
void DrawSuperSymbolOver(Symbol& self, int reel, int row, const int* shown) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (!supers.On() || self.Ext<DrawingOwnSymbol>().drawing) return;
    // Asked at every standing cell: while the test is the library's own, the cell's value is read in place, as the pass
    // gives it where it knows it.
    const bool indicator = supers.IsSuperSymbol.IsPlain(&IsSuperSymbolCell)
                               ? supers.IsIndicator(shown ? *shown : SymbolMatrixCell(game, reel, row))
                               : supers.IsSuperSymbol(reel, row);
    if (indicator) DrawRestingSuperSymbol(game, reel, row, supers.GetSuperSymbol(reel, row));
}

// The cells that DrawSuperSymbolOver may draw over in a pass: while the test is the library's own, only the indicators, and
// none while the game has no super symbols.
std::optional<int> SuperSymbolsFrom(Symbol& self) {
    SuperSymbols& supers = Supers(self.game);
    if (!supers.On()) return std::numeric_limits<int>::max();
    if (!supers.IsSuperSymbol.IsPlain(&IsSuperSymbolCell)) return std::nullopt;
    return supers.SuperSymbolIndex;
}

// The library of both generations, drawn at rest over the cells that hold indicators.
void Load(Game& game) {
    GiveSuperSymbolLibrary(game);
    Symbol& symbol = *game.Symbol;
    GiveSuperDrawing(symbol);
    DrawOverCells(symbol, DrawSuperSymbolOver, SuperSymbolsFrom);
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace

std::optional<int> ShownSymbol(Game& game, const host::Cell& cell) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const int* const value = FindCell(grid, cell.reel + 1, cell.segment + 1);
    if (!value) return std::nullopt;
    SuperSymbols& supers = Supers(game);
    if (*value < supers.SuperSymbolFillerIndex) return *value;
    const IndicatorCell found = supers.FindSuperSymbolIndicator(cell.reel + 1, cell.segment + 1, grid, &grid.Above);
    return found.reel ? std::optional(supers.GetSuperSymbol(*found.reel, found.segment).symbol) : std::nullopt;
}

int SuperWinBannerCount(Game& game, const host::Award& award) {
    int count = 0;
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        // A grouped award starts its second line back at a lower reel.
        if (position > 1 && cell.reel < award.involved[position - 1].reel) break;
        const std::optional<int> symbol = ShownSymbol(game, cell);
        if (!symbol) continue;
        count += game.Symbol->Attr(*symbol, "Split") || game.Symbol->Attr(*symbol, "Wild") ? 2 : 1;
    }
    return count;
}

SuperWinBox SuperWinBoxOf(Game& game, int symbol, int reel, int segment, bool split) {
    SuperSymbols& supers = Supers(game);
    if (symbol < supers.SuperSymbolFillerIndex) return {symbol, split};
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, segment, grid, &grid.Above);
    if (found.reel) symbol = supers.GetSuperSymbol(*found.reel, found.segment).symbol;
    const host::Award* const award = game.CurrentAward();
    return {symbol, split || (award && game.Symbol->Attr(award->type, "Major") && game.Symbol->Attr(symbol, "Wild"))};
}

}  // namespace rw
