// The win cycle plays a winning super symbol's win-cycle movie once over its visible part, however many of its cells the
// award involves; cells of no super symbol are drawn as the common win cycle draws them.

#include "common/Library/Generations.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycleDrawing.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainStates.winCycle.SuperSymbols";

// The state's `Ext<ZoomGlow>()`: whether the layout has a glow for the zoomed cells, read again after a write.
struct ZoomGlow {
    KeptLayout<bool> has;
};

void Decorate(WinCycle& self, int reel, int row) {
    Game& game = self.game;
    const Award* const award = game.CurrentAward();
    if (award && self.PaylineGlowColor && self.Ext<ZoomGlow>().has.Of([&] { return game.LYT.Has("WINCYCLE.ZOOM.GLOW"); }))
        if (host::Screen* const screen = SymbolSurface(game).screen)
            if (host::Material* const glow = screen->RenderAttrs("GLOW", "GLOWSHADER")) {
                const host::Color color = self.GetAwardColor(*award).value_or(host::Color());
                glow->PSSetFloat4(color.red, color.green, color.blue, color.alpha, "Color");
            }
    if (WinCycleSwitches(self).zoomShadow) self.DrawShadow(reel, row);
}

// What follows a movie cell's movie: the cell is hidden and decorated only where it hides its static, or zooms.
void AfterMovie(WinCycle& self, int reel, int row, bool zoom) {
    if (!self.HideStatics && !zoom) return;
    self.game.VisibleSymbolAttr->Hide(reel, row);
    Decorate(self, reel, row);
}

// The rest of DrawTexture once the cell's movie is known: `zoom` as the switches stood before it was asked for, `switches`
// as they stand after.
void DrawCell(WinCycle& self, int reel, int row, const std::string* movie, bool zoom, const DrawingSwitches& switches) {
    Game& game = self.game;
    if (movie && !switches.drawStaticOverride) {
        if (self.ShouldDoContinuousAnimation()) return;
        DrawWinMovie(self, reel, row, *movie, std::nullopt);
        AfterMovie(self, reel, row, zoom);
        return;
    }
    if (SuperMovies(game).GetSuperSymbolMovie(reel, row)) return;
    // The award and flash phase that DrawAward holds for all the award's cells.
    const AwardInDrawing& drawing = self.Ext<AwardInDrawing>();
    const std::string sprite = self.GetSpriteForPosition(reel, row, drawing.award);
    if (zoom) {
        game.VisibleSymbolAttr->Hide(reel, row);
        self.DrawSymbolMovieAtPosition(reel, row, sprite);
        Decorate(self, reel, row);
    } else if (!game.LITE) {
        if (WinCycleSwitches(self).fadeRoyals) {
            self.DrawFadedSpriteAtPosition(reel, row, sprite);
        } else if (!drawing.flashing) {
            self.DrawSymbolSpriteAtPosition(reel, row, sprite);
        }
    }
}

// The library's drawing of a cell, through its parts, with the pack's own steps: a super symbol's cell without a win movie
// is left to the super symbol's movie, a movie cell is decorated only where it hides its static, and the lite drawing
// draws no static unzoomed.
void DrawTexture(WinCycle& self, int reel, int row) {
    const bool zoom = WinCycleSwitches(self).zoom;
    const CellWinMovie found(self, reel, row);
    DrawCell(self, reel, row, found.Get(), zoom, WinCycleSwitches(self));
}

// The registry is filled by the earlier member's cells and emptied again in the same frame.
void DrawAward(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const Award& award) {
    previous(self, award);
    DrawEnteredSuperSymbols(self, self.HideStatics, true);
}

// The movies' marks end with the win cycle, or the super symbols would stay hidden at rest; a break-up's marks stay.
void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    Game& game = state.game;
    for (const auto& [reel, segment] : std::exchange(state.Ext<SuperWinCycle>().hiddenByMovie, {}))
        if (const auto column = game.HiddenSSTable.find(reel); column != game.HiddenSSTable.end()) column->second.erase(segment);
}

void Load(Game& game) {
    game.MainStates.winCycle = extendWithId(game.MainStates.winCycle, Id);
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawAward.Wrap(DrawAward);
    winCycle.DrawTexture = DrawTexture;
    // The library's drawing of an award draws the cells from the movies that it knows, while DrawTexture is this one.
    winCycle.Ext<KnownCellDrawing>() = {.texture = DrawTexture, .drawing = DrawCell, .afterMovie = AfterMovie};
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    winCycle.Ext<SuperWinCycle>().DrawSuperSymbolMovieAtPosition = DrawSuperSymbolWinMovie;
    if (!winCycle.CycleAward) return;
    winCycle.CycleAward = TableCopy(winCycle.CycleAward);
    winCycle.CycleAward->RewindMovies = RewindAwardMovies;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
