// The bell of paired super symbols: a bonus super symbol stays bright and whole over the dimmed reels, its cells other than
// its top-left one dimmed under its picture.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

// The cell's symbol type, and the super symbol's art where the cell is one's top-left cell.
struct BellCell {
    int type = 0;
    std::optional<SuperSymbolInfo> super;
};

BellCell CellOf(Game& game, int reel, int segment) {
    SuperSymbols& supers = Supers(game);
    const SymbolCell* cell = FindCell(game.Utility().SymbolAttr(), reel, segment);
    BellCell result{cell ? cell->index : 0, std::nullopt};
    if (supers.On() && supers.IsSuperSymbol(reel, segment)) {
        result.super = supers.GetSuperSymbol(reel, segment);
        result.type = result.super->symbol;
    }
    return result;
}

bool SymbolShouldNotDim(Bell& self, int reel, int segment) {
    return self.game.Stage->CheckSymbolAttr(CellOf(self.game, reel, segment).type, "Bonus");
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int fade = game.Layer("ReelFade");
    if (game.Platform && game.Platform->UI) game.Platform->UI->DrawDimOnReelArea(fade);
    const int layer = fade + 2;
    const std::optional<std::string_view> loop = game.LYT.FindText("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP");
    const bool smart = game.LYT.IsSet("PRESENTATION.BELL.DRAW_SMART_LOOP");
    const Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            if (!self.SymbolShouldNotDim(reel, segment)) continue;
            const BellCell cell = CellOf(game, reel, segment);
            const std::string movie = loop ? Cat(stage.GetSymbolName(cell.type), *loop) : std::string();
            if (smart && loop && stage.MovieExists(movie)) {
                const bool playing = cell.super ? game.Symbol->Ext<SuperDraw>().Animate(reel, segment, movie, cell.super->size, 1.0, layer)
                                                : game.Symbol->Animate(reel, segment, movie, false, layer);
                if (!playing) stage.RewindMovie(movie);
            } else {
                game.Symbol->Draw(reel, segment, cell.super ? cell.super->name : cells[reel][segment].name, layer);
            }
        }
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.DrawDim = DrawDim;
    bell.SymbolShouldNotDim = SymbolShouldNotDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
