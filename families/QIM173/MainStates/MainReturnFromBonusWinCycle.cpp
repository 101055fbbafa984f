// After the free games the awards cycle as blocks too, while the blocks that triggered the bonus keep playing their
// plain movies underneath in all four cells.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

// The movie of a block in each of its four cells, through its flat mapper.
void DrawInCells(Game& game, WinCycle& self, const BlockDefinition& definition, const std::string& movie, int layer) {
    const Settings& settings = ActiveSettings(game);
    // A block drawn from reel 3, segment 1 covers reels 3 and 4, segments 1 and 2, with the same
    // movie at each cell's own point.
    for (int reel = definition.DrawReel; reel <= definition.DrawReel + 1; ++reel)
        for (int segment = definition.DrawSegment; segment <= definition.DrawSegment + 1; ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            game.Stage->DrawMovie(movie, cell.x, cell.y, layer, settings.horizontalSymbolScale, settings.verticalSymbolScale, std::nullopt,
                                  nullptr, {.rotation = ZeroRot, .renderKey = definition.SpriteObj});
            // The finished movie is noted and not rewound here, since the remaining cells still
            // have to draw the same frame of it.
            if (game.Stage->MovieIsDone(movie)) self.MoviesToRewind.insert(movie);
        }
}

// Replaces the framework's drawing outright, so the dimming and the rewinding are done here as
// well. The transition back from the free games calls it too, to draw the award beneath.
void DrawAward(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    const BlockGeometry& settings = BlockGeometryOf(game);
    if (self.ShouldDimNonWinningSymbols()) self.DimNonWinningSymbols();
    const auto movieOf = [&](const BlockDefinition& definition) {
        return self.GetMovieForPosition(definition.DrawReel, definition.DrawSegment).value_or("");
    };
    const bool trigger = IsTrigger(game, award);
    for (const int block : BlocksOf(award)) {
        const BlockDefinition& definition = settings.BlockDefinitions[block + 1];
        if (trigger) {
            DrawInCells(game, self, definition, movieOf(definition), 6);
            continue;
        }
        const double now = game.Now();
        // The blink covers the first FlashLength of every second, and a lone block does not blink.
        // With a length of 0.25, a royal is left out at 12.1 and drawn at 12.6.
        const bool blinking = now - std::floor(now) < self.FlashLength && BlocksOf(award).size() > 1;
        if (game.Symbol->Attr(self.GetSymbol(definition.DrawReel, definition.DrawSegment), "Royal") && blinking) continue;
        const std::string movie = movieOf(definition);
        if (BlockSymbolOf(game).DrawBigSymbol(definition.DrawReel, definition.DrawSegment, movie, definition.TileMapperReel,
                                              definition.TileMapperSegment, block + 1, true))
            self.MoviesToRewind.insert(movie);
    }
    // The triggers of the whole act are drawn whichever award is showing, one layer below the
    // dimming. A trigger award's own blocks are thus drawn here and on layer 6.
    for (const host::Award& other : game.CurrentAct().awards)
        if (IsTrigger(game, other))
            for (const int block : BlocksOf(other)) {
                const BlockDefinition& definition = settings.BlockDefinitions[block + 1];
                DrawInCells(game, self, definition, movieOf(definition), game.Layer("SymbolDim") - 1);
            }
    // The banner's block count and start time are read from the main win cycle's record, because
    // that is where LightFirst has BeginAward write them.
    if (!trigger && game.MainStates.winCycle)
        DrawWinBanner(game, award, game.MainStates.winCycle->Ext<BlockWinCycle>(), game.Layer("Banners"), 7);
    // Rewinding waits until all drawing is over, and the list is emptied so that a movie does not
    // start again on the next frame.
    for (const std::string& movie : self.MoviesToRewind) SymbolSurface(game).RewindMovie(movie);
    self.MoviesToRewind.clear();
}

void LightFirst(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    Game& game = self.game;
    // The blocks are lit and the banner restarted before the earlier body runs, so that it already
    // finds the flags of the current award. Without an award, the flags stay as they were.
    if (const host::Award* const award = game.CurrentAward()) {
        LightAward(BlocksOf(game), *award);
        if (game.MainStates.winCycle) BeginAward(game, *game.MainStates.winCycle, *award);
    }
    previous(self, previousState);
}

// Trigger blocks play their movie without its text.
std::optional<std::string> GetMovieName(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    // The name follows the symbol that GetSymbol reports: a symbol named X gives XNoText if it
    // carries Bonus or Pick, and X_2x2 otherwise.
    const int symbol = self.GetSymbol(reel, segment);
    const bool trigger = game.Symbol->Attr(symbol, "Bonus") || game.Symbol->Attr(symbol, "Pick");
    return Cat(game.Stage->GetSymbolName(symbol), trigger ? "NoText" : "_2x2");
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.DrawAward = DrawAward;
    state.OnStateStart.Wrap(LightFirst);
    state.GetMovieForPosition = GetMovieName;
    // Awards advance and symbols are looked up as in the main win cycle; without one, this state
    // keeps its own ways for both.
    if (game.MainStates.winCycle) {
        state.CycleAward = game.MainStates.winCycle->CycleAward;
        state.GetSymbol = game.MainStates.winCycle->GetSymbol.Get();
    }
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
