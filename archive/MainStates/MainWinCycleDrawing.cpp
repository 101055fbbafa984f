// The older win cycle's drawing of an award. Beside the current drawing: a tumbling stage plays its winning cells' "Loop"
// movies and animates every prepared cell throughout; the payline follows the state's ShowPaylines and the overlays under
// the cells the layout's switch; a cell without a movie blinks its sprite only outside the reduced presentation, and is
// never faded; a movie cell's resting symbol is hidden only where statics hide or the zoom is on, and nothing decorates
// it; a zoomed movie goes one layer above the higher of the symbol animations and the bezel; a win box whose art has no
// size is not drawn; and a winning super symbol plays its win-cycle movie once over its visible part, however many of its
// cells the award involves, after the cells and before the continuous animation and the win boxes.
#include <optional>
#include <string>
#include <utility>

#include "archive/MainStates/OlderWinCycle.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperSymbolMovies.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/CellMovie.h"
#include "common/MainStates/PaylineRule.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainStates/WinCycleDrawing.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

using Award = host::Award;

bool ShouldDoContinuousAnimation(WinCycle& self) {
    return self.game.Utility().tumbling || self.ContinuousAnimation;
}

bool UseLoopMovie(WinCycle& self) {
    return self.game.Utility().tumbling;
}

// The payline follows the state's ShowPaylines, the background overlays under the cells the layout's switch.
bool ShouldDrawPaylines(WinCycle& self) {
    return self.ShowPaylines || self.game.LYT.IsSet("WINCYCLE.SHOW_PAYLINES");
}

void DrawPaylines(Previous<&WinCycle::DrawPaylines> previous, WinCycle& self, const Award& award) {
    if (self.ShowPaylines) previous(self, award);
}

void DrawBackgroundOverlay(Previous<&WinCycle::DrawBackgroundOverlay> previous, WinCycle& self, int reel, int segment) {
    if (self.game.LYT.IsSet("WINCYCLE.SHOW_PAYLINES")) previous(self, reel, segment);
}

void AfterMovie(WinCycle& self, int reel, int segment, bool zoom) {
    Game& game = self.game;
    if (game.MainStates.winCycle->HideStatics || zoom) game.VisibleSymbolAttr->Hide(reel, segment);
}

// The cell once its movie is known: `zoom` as the switches stood before it was asked for, `switches` as they stand after.
void DrawCell(WinCycle& self, int reel, int segment, const std::string* movie, bool zoom, const DrawingSwitches& switches) {
    Game& game = self.game;
    if (movie && !switches.drawStaticOverride) {
        // The continuous animation draws the cell.
        if (self.ShouldDoContinuousAnimation()) return;
        DrawWinMovie(self, reel, segment, *movie, std::nullopt);
        AfterMovie(self, reel, segment, zoom);
        return;
    }
    const AwardInDrawing& drawing = self.Ext<AwardInDrawing>();
    if (zoom) {
        game.VisibleSymbolAttr->Hide(reel, segment);
        self.DrawSymbolMovieAtPosition(reel, segment, self.GetSpriteForPosition(reel, segment, drawing.award));
    } else if (SuperMovies(game).GetSuperSymbolMovie(reel, segment)) {
        // The super symbol's movie, drawn once for all its cells after them.
    } else if (!game.LITE && !drawing.flashing) {
        self.DrawSymbolSpriteAtPosition(reel, segment, self.GetSpriteForPosition(reel, segment, drawing.award));
    }
}

void DrawTexture(WinCycle& self, int reel, int segment) {
    const bool zoom = WinCycleSwitches(self).zoom;
    const CellWinMovie found(self, reel, segment);
    DrawCell(self, reel, segment, found.Get(), zoom, WinCycleSwitches(self));
}

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    DrawWinSymbolMovie(self, reel, segment, name, layer, {.zoomLayerOffset = 1});
}

void DrawWinBox(Previous<&WinCycle::DrawWinBox> previous, WinCycle& self, std::optional<int> symbol, int reel, int segment,
                const host::Tint& color, bool split, bool triple) {
    if (WinBoxHasSize(self)) previous(self, symbol, reel, segment, color, split, triple);
}

// The super symbols that the award's cells entered, each drawn once, after the cells and under the continuous animation
// and the win boxes; the statics hide by the main state's switch, and the marks stay after the state.
void DrawAwardSuperSymbols(WinCycle& self) {
    DrawEnteredSuperSymbols(self, self.game.MainStates.winCycle->HideStatics, false);
}

// An ended movie is rewound with the award's other movies, bar the bonus symbol's own.
void DrawSuperSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view movie, SuperSize size) {
    Game& game = self.game;
    if (game.Symbol->Ext<SuperDraw>().Animate(reel, segment, movie, size, std::nullopt, std::nullopt)) return;
    if (movie != game.Stage->GetSymbolName(game.Stage->GetBonusSymbol())) self.MoviesToRewind.insert(std::string(movie));
}

}  // namespace

bool WinBoxHasSize(WinCycle& self) {
    if (self.WinBoxSize.Width > 0 && self.WinBoxSize.Height > 0) return true;
    if (!std::exchange(self.Ext<OlderWinCycle>().toldOfNoWinBox, true))
        self.game.Print(
            "<!> The win box has no size ({} by {}): WINCYCLE.WINBOX_WIDTH and WINBOX_HEIGHT must be above 0; no win box is drawn",
            self.WinBoxSize.Width, self.WinBoxSize.Height);
    return false;
}

void LoadOlderWinCycleDrawing(WinCycle& winCycle) {
    winCycle.ShouldDoContinuousAnimation = ShouldDoContinuousAnimation;
    winCycle.UseLoopMovie = UseLoopMovie;
    winCycle.Ext<PaylineRule>().ShouldDrawPaylines = ShouldDrawPaylines;
    winCycle.DrawPaylines.Wrap(DrawPaylines);
    winCycle.DrawBackgroundOverlay.Wrap(DrawBackgroundOverlay);
    winCycle.DrawTexture = DrawTexture;
    // The library's drawing of an award draws the cells from the movies that it knows, while DrawTexture is this one.
    winCycle.Ext<KnownCellDrawing>() = {.texture = DrawTexture, .drawing = DrawCell, .afterMovie = AfterMovie};
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    SuperWinCycle& supers = winCycle.Ext<SuperWinCycle>();
    supers.DrawAwardSuperSymbols = DrawAwardSuperSymbols;
    supers.DrawSuperSymbolMovieAtPosition = DrawSuperSymbolMovieAtPosition;
    winCycle.DrawWinBox.Wrap(DrawWinBox);
    winCycle.DrawWinIndicator = winCycle.DrawWinBox;
}

}  // namespace rw
