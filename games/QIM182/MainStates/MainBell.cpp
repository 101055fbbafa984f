// The bell dims the reels with the full-reel fade at once, or cell by cell with the framework's rising dim, and loops the
// bonus symbols' smart loop above it; every other symbol shows at half brightness beneath.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "games/QIM182/QIM182.h"

namespace rw {
namespace {

// Frame has DrawDim queue the bonus cells' loops before the stage draws its symbols, then picks
// the next state by the time elapsed. The queued loops play through DrawQueuedMovie and the
// function held in BellMovies, so replacing that function changes how they play.
constexpr std::string_view Id = "QIM182.bell";

void DrawSymbolMovieAtPosition(State& self, int reel, int segment, std::string_view movie) {
    Game& game = self.game;
    game.Symbol->Animate(reel, segment, movie);
    // A finished movie starts over, except one bearing the bonus symbol's plain name, which stays
    // ended. With no LOOP text in the layout, a cell of that name queues just the plain name, so
    // its movie is not rewound here.
    if (SymbolSurface(game).MovieIsDone(movie) && movie != game.Stage->GetSymbolName(game.Stage->GetBonusSymbol()))
        SymbolSurface(game).RewindMovie(movie);
}

void DrawQueuedMovie(State& self, int reel, int segment, std::string_view movie) {
    self.Ext<BellMovies>().DrawSymbolMovieAtPosition(reel, segment, movie);
}

void QueueSmartLoop(Bell& self, int reel, int segment, const SymbolCell& cell) {
    Game& game = self.game;
    QueueStateMovie(game, reel, segment, Cat(cell.name, game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "")), self, DrawQueuedMovie);
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (LayoutScenes(game).GetSceneString("PRESENTATION", "DIM_BY_REEL_FADE") == "TRUE") {
        DrawFullReelFade(game);
        ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
            // Bonus cells are told by the symbol's Bonus attribute here, but by their basic symbol
            // type in the cell-by-cell dim below.
            if (game.Symbol->Attr(cell.index, "Bonus")) QueueSmartLoop(self, reel, segment, cell);
        });
        return;
    }
    const Settings& settings = ActiveSettings(game);
    const host::Tint dim = self.GetDimColor(game.Now() - utility.timer);
    const double width = game.Slot->GetSpriteWidth("common_Dim"), height = game.Slot->GetSpriteHeight("common_Dim");
    const int bonus = game.Stage->GetBonusSymbol();
    ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (cell.index >= 0 && game.Stage->GetBasicSymbolType(cell.index) == bonus) return QueueSmartLoop(self, reel, segment, cell);
        // Tested after the bonus cells, so a dim sprite without a size costs only the dim: the
        // loops are still queued, and the divisions below never meet a zero.
        if (width <= 0 || height <= 0) return;
        const CellPoint& at = settings.Cell(reel, segment);
        // The sprite is stretched to the cell: one 50 wide over a symbol width of 200 is drawn at
        // 200 / 50 = 4.
        game.Slot->DrawSprite("common_Dim", at.x, at.y, game.Layer("WinBox"), dim, nullptr, settings.symbolWidth / width,
                              at.height.value_or(settings.symbolHeight) / height);
    });
}

Ref<State> Frame(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    // A reel clears its queue once it has drawn, so the loops are queued anew each frame, ahead of
    // the symbols.
    self.DrawDim();
    (*utility.DrawSymbols)(1.0);
    return self.DeriveNextState(game.Now() - utility.timer > self.Length() ? "animate" : "bell");
}

void Load(Game& game) {
    StageStates& main = game.MainStates;
    main.bell = extendWithId(main.bell, Id);
    main.bell->exec = Frame;
    main.bell->DrawDim = DrawDim;
    main.bell->Ext<BellMovies>().DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
