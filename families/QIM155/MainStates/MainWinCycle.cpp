// The family's award drawing: every winning cell's resting symbol is hidden under its movie, a symbol without one blinks,
// and paylines and background pieces show only where the layout asks for them; the free games take the chosen major's
// background piece. Each finished cell movie starts again.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/TileOverlay.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM155/QIM155.h"

namespace rw {
namespace {

// The win cycle's drawing members feed one another here: TransitionCallback marks the current
// award's segments and calls DrawAward, which walks the award's cells and through DrawCell reaches
// the sprite or movie drawing. DrawSymbolMovieAtPosition only notes in MoviesToRewind which movies
// must restart, and DrawAward rewinds them once its walk is over, so a movie shared by several
// cells is not reset between them. The layout's WINCYCLE switches are read again on each draw.
bool LayoutShowsPaylines(Game& game) {
    return game.LYT.Is("WINCYCLE.SHOW_PAYLINES", "TRUE");
}

bool ZoomOn(Game& game) {
    return game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM");
}

// A cell's own movie comes first, then the zoomed symbol, then the blinking sprite. Under
// continuous animation a cell with a movie draws nothing here, because DrawAward calls
// DoContinuousAnimation after its walk.
void DrawCell(WinCycle& self, int reel, int segment, bool blinkedOut) {
    Game& game = self.game;
    if (const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment)) {
        if (!self.ShouldDoContinuousAnimation()) self.DrawSymbolMovieAtPosition(reel, segment, *movie);
    } else if (ZoomOn(game)) {
        if (const SymbolCell* const cell = FindCell(game.Utility().SymbolAttr(), reel, segment))
            self.DrawSymbolMovieAtPosition(reel, segment, cell->name);
    } else if (!blinkedOut) {
        self.DrawSymbolSpriteAtPosition(reel, segment, game.Stage->GetSymbolName(self.GetSymbol(reel, segment)));
    }
}

void DrawAward(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    if (game.LYT.IsSet("WINCYCLE.SHOW_DIM")) self.DimNonWinningSymbols();
    const bool paylines = LayoutShowsPaylines(game);
    if (paylines) self.DrawPaylines(award);
    const WildsPresent wilds = self.AreWildsPresent(award);
    const double now = game.Now();
    // The fractional part of the clock drives the blink: with a FlashLength of 0.25, a time of
    // 12.1 gives 0.1 and hides the symbol, while 12.6 gives 0.6 and shows it. The value is taken
    // once per award, so its cells blink together.
    const bool blinkedOut = now - std::floor(now) < self.FlashLength;
    // The banner hook is optional and is called only when one is set.
    if (self.CycleWinBanner) self.CycleWinBanner(&award);

    // Grouped paylines repeat their cells: the first repeat ends the walk.
    std::map<std::pair<int, int>, int> noted;
    for (const host::Cell& cell : award.involved) {
        // The host counts reels and segments from 0 and the window from 1: host cell (0, 2) is
        // reel 1, segment 3.
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        // A cell that the visible window does not hold is skipped before anything is hidden or
        // drawn for it.
        if (!FindCell(game.Utility().VisibleSymbols, reel, segment)) continue;
        game.VisibleSymbolAttr->Hide(reel, segment);
        if (noted.contains({reel, segment})) break;
        // Remembers the symbol for the win boxes below, which are thus drawn once per cell,
        // ordered by reel and then segment.
        noted[{reel, segment}] = self.GetSymbol(reel, segment);
        if (paylines) self.DrawBackgroundOverlay(reel, segment);
        DrawCell(self, reel, segment, blinkedOut);
    }
    if (self.ShouldDoContinuousAnimation()) self.DoContinuousAnimation(&award);
    if (game.LYT.IsSet("WINCYCLE.SHOW_WINBOX")) {
        const host::Tint color = self.GetAwardColor(award);
        for (const auto& [at, symbol] : noted) self.DrawWinIndicator(symbol, at.first, at.second, color, wilds.split, false);
    }
    // The exchange empties the member before the rewinding starts, so the next pass collects its
    // own names.
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) game.Stage->RewindMovie(movie);
}

void DrawBackgroundOverlay(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    // A tile overlay that reports itself drawn takes the place of the background piece.
    if (DrawTileOverlay(self, reel, segment)) return;
    GameStage& stage = *game.Stage;
    const CellPoint& cell = game.Settings2->Cell(reel, segment);
    const int layer = game.Layer("SymbolAnimation");
    const BackgroundPiece piece = CellBackgroundPiece(game, reel, segment);
    const int choice = ChoiceOf(game);
    // With major 3 chosen in the free games, "HP3" is added to the asset's name; on another stage,
    // or with no choice, the plain name is used.
    const std::string asset =
        game.StageName() == "Bonus" && choice != 0 ? Cat(self.BackgroundOverlayAsset, "HP", choice) : self.BackgroundOverlayAsset;
    // A sprite is preferred to a movie of the same name; both get the same source rectangle and
    // scale.
    if (stage.SpriteExists(asset))
        stage.DrawSprite(asset, cell.x, cell.y, layer, {}, &piece.source, piece.scale.x, piece.scale.y);
    else
        stage.DrawMovie(asset, cell.x, cell.y, layer, piece.scale.x, piece.scale.y, {}, &piece.source);
}

// Zoomed cells draw just above the symbols and the bezel, at their normal size while a transition plays over them.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    host::Point scale{1, 1}, offset;
    int depth = game.Layer("SymbolAnimation");
    if (ZoomOn(game) && !game.TransitionPlaying) {
        scale = self.GetScale(name);
        // One above the higher of the two layers: with layers 5 and 8 the depth is 9.
        depth = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
        offset = self.GetOffset(reel, segment, scale.x, scale.y, name);
    }
    if (stage.MovieExists(name)) {
        const bool playing = game.Symbol->Animate(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y);
        // The bonus symbol's movie is left out of this restart, and is noted only by the check
        // below, once it is done.
        if (!playing && name != stage.GetSymbolName(stage.GetBonusSymbol())) self.MoviesToRewind.insert(std::string(name));
    } else {
        game.Symbol->AnimateStatic(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y);
    }
    if (stage.MovieIsDone(name)) self.MoviesToRewind.insert(std::string(name));
}

// Draws nothing without a current act, without awards in it, or without a current award. The
// segments are marked before the award is drawn.
void TransitionCallback(State& state) {
    WinCycle& self = state.As<WinCycle>();
    Game& game = self.game;
    const host::Act* const act = game.FindCurrentAct();
    if (!act || act->awards.empty()) return;
    if (const host::Award* const award = game.CurrentAward()) {
        self.MarkWinningSegments(award);
        self.DrawAward(*award);
    }
}

// Plain assignment, unlike Wrap, hands over no previous function, so these bodies must do the
// whole job of the members they replace.
void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawAward = DrawAward;
    winCycle.DrawBackgroundOverlay = DrawBackgroundOverlay;
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    winCycle.TransitionCallback = TransitionCallback;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
