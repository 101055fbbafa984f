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

// The cell's symbol type is its own, or its super symbol's where it is one's top-left cell, whose art is then drawn.
BrightCell SymbolShouldNotDim(Bell& self, int reel, int segment) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    const SymbolCell* cell = FindCell(game.Utility().SymbolAttr(), reel, segment);
    int type = cell ? cell->index : 0;
    std::optional<std::string> art;
    if (supers.On() && supers.IsSuperSymbol(reel, segment)) {
        SuperSymbolInfo info = supers.GetSuperSymbol(reel, segment);
        type = info.symbol;
        art = std::move(info.name);
    }
    return {game.Stage->CheckSymbolAttr(type, "Bonus"), std::move(art), type};
}

// Each bright cell over the dim as the bell's test names it: a super symbol whole from its top-left cell.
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
            const BrightCell bright = self.SymbolShouldNotDim(reel, segment);
            if (!bright) continue;
            const int type = bright.type.value_or(cells[reel][segment].index);
            const std::string movie = loop ? Cat(stage.GetSymbolName(type), *loop) : std::string();
            if (smart && loop && stage.MovieExists(movie)) {
                SuperSymbols& supers = Supers(game);
                const bool playing =
                    supers.On() && supers.IsSuperSymbol(reel, segment)
                        ? game.Symbol->Ext<SuperDraw>().Animate(reel, segment, movie, supers.GetSuperSymbol(reel, segment).size, 1.0, layer)
                        : game.Symbol->Animate(reel, segment, movie, false, layer);
                if (!playing) stage.RewindMovie(movie);
            } else {
                game.Symbol->Draw(reel, segment, bright.art.value_or(cells[reel][segment].name), layer);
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
