// The win cycle animates the current group's cells and outlines the group with one frame of movie pieces; after the win
// animation, winning majors and wilds show their post-win symbols.
#include <cmath>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "families/QIM169/QIM169.h"

namespace rw {

namespace {

using Award = host::Award;

// The bonus symbol's movie on reel 2; without it the cell blinks as any other.
constexpr std::string_view PlainLook = "BO1";

bool Tumbles(Game& game) {
    return game.Utility().CheckFeature("Tumbling");
}

// The symbols are raised only on arrival from the win animation. UpdateToPostSymbols adds an
// offset at each call, so running it on every entry could raise a symbol twice.
void PostWinStart(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    if (previousState && previousState->Name == "animate") UpdateToPostSymbols(self.game);
}

// Draws one frame of the current award: the lines and dimming, then each cell, then the group's
// outline, and last the rewinds. A cell takes its movie if it has one, else the bonus look on reel
// 2, else a blinking sprite.
void DrawAward(WinCycle& self, const Award& award) {
    Game& game = self.game;
    if (self.ShowPaylines) self.DrawPaylines(award);
    const double now = game.Now();
    // Tests the fraction of the current time: with a FlashLength of 0.3, 12.2 falls in the blink
    // and 12.5 does not. The sprite is drawn only outside the blink.
    const bool blinking = now - std::floor(now) < self.FlashLength;
    if (self.CycleWinBanner) self.CycleWinBanner(&award);
    if (game.LYT.IsSet("WINCYCLE.SHOW_DIM")) self.DimNonWinningSymbols();
    const bool continuous = Tumbles(game) || self.ContinuousAnimation;
    GameStage& stage = *game.Stage;
    for (const host::Cell& cell : award.involved) {
        // An award counts reels and segments from 0 and the stage's grids from 1, so cell 0, 2 is
        // reel 1, segment 3.
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
        if (!symbol) continue;
        self.DrawBackgroundOverlay(reel, segment);
        if (const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment)) {
            // In continuous mode DoContinuousAnimation handles the movies after the loop. Cells
            // without a movie still go on to the branches below.
            if (continuous) continue;
            self.DrawSymbolMovieAtPosition(reel, segment, *movie);
            if (self.HideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
        } else if (*symbol == stage.GetBonusSymbol() && reel == 2 && stage.MovieExists(PlainLook)) {
            self.DrawSymbolMovieAtPosition(reel, segment, PlainLook);
        } else if (!blinking) {
            self.DrawSymbolSpriteAtPosition(reel, segment, stage.GetSymbolName(*symbol));
        }
    }
    if (continuous) self.DoContinuousAnimation(&award);
    self.Ext<GroupedWinCycle>().DrawGroupedWinboxes(award);
    Surface& owner = SymbolSurface(game);
    // Rewinding waits until all cells are drawn, so a movie shared by several of them is not reset
    // halfway through the frame. The exchange empties the list, so each name is rewound once for
    // each time it finishes.
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) owner.RewindMovie(movie);
}

// Asks EdgePiecesOf for the pieces of each cell and places them by the offsets and scales that the
// layout loaded, both read through the piece's own member pointer.
void DrawGroupedWinboxes(WinCycle& self, const Award& award) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    const FrameOffsets& offsets = settings.Ext<ClusterSettings>().frameOffset;
    const FrameOffsets& scales = settings.Ext<FrameScales>().frameScale;
    for (const host::Cell& cell : award.involved) {
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        Point added, zoom{1, 1};
        int layer = game.Layer("WinBox");
        // The same condition that the main win cycle's symbols follow, so that the frame and the
        // symbols zoom together and both stay unzoomed during a transition.
        if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && !game.TransitionPlaying) {
            zoom = self.GetScale(std::nullopt);
            added = self.GetOffset(reel, segment, zoom.x, zoom.y, std::nullopt);
            ++layer;
        }
        // Goes in after the zoom's offset is worked out, so it changes the size of the pieces but
        // not their place.
        const double bridge = XBridgeScale(game);
        zoom = {zoom.x * bridge, zoom.y * bridge};
        const CellPoint& at = settings.Cell(reel, segment);
        for (const FramePiece& piece : EdgePiecesOf(award, reel, segment)) {
            const Point& offset = offsets.*piece.entry;
            const Point& scale = scales.*piece.entry;
            // For example, a cell at x 100 with offset -4, one divider of width 6 and a zoom
            // offset of 2 puts the piece at 104. Dividers shift a piece sideways only.
            game.Slot->DrawMovie(piece.movie, at.x + offset.x + piece.dividers * settings.dividerWidth + added.x, at.y + offset.y + added.y,
                                 layer, settings.horizontalAnimationScale * scale.x * zoom.x,
                                 settings.verticalAnimationScale * scale.y * zoom.y, {}, nullptr);
        }
    }
    // Left until the loop is over, since cells of a group can use the same piece movie.
    RewindFramePieces(game);
}

}  // namespace

// The bonus symbol loops where it can; every other symbol plays its win-cycle movie, when it has one.
std::optional<std::string> GroupMovieFor(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return {};
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(*symbol);
    // A bonus symbol without a loop falls through to the win-cycle name. If that is missing too
    // the result is empty, and DrawAward turns to the plain look on reel 2.
    if (*symbol == stage.GetBonusSymbol() && stage.MovieExists(Cat(name, "Loop"))) return Cat(name, "Loop");
    const std::string movie = Cat(name, "WinCycle");
    if (!stage.MovieExists(movie)) return {};
    return movie;
}

// Shared by two states: the main win cycle passes false for both flags, the one after the free
// games passes true. An empty name draws nothing.
void DrawGroupSymbolMovie(WinCycle& self, int reel, int segment, std::string_view name, bool zoomUnderTransition, bool rewindAll) {
    Game& game = self.game;
    if (name.empty()) return;
    Point scale{1, 1}, offset;
    int layer = game.Layer("SymbolAnimation");
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && (zoomUnderTransition || !game.TransitionPlaying)) {
        scale = self.GetScale(name);
        // A small raise on both axes, so 1.2 becomes 1.207; the offset below is then taken from
        // the raised scale.
        scale = {scale.x + 0.007, scale.y + 0.007};
        offset = self.GetOffset(reel, segment, scale.x, scale.y, name);
        layer = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
    }
    if (game.Stage->MovieExists(name)) {
        const bool playing = game.Symbol->Animate(reel, segment, name, false, layer, scale.x, scale.y, offset.x, offset.y);
        // Unless all are to be rewound, a movie named exactly as the bonus symbol stays on its
        // last frame. Its loop has a longer name and so still starts again.
        if (!playing && (rewindAll || name != game.Stage->GetSymbolName(game.Stage->GetBonusSymbol())))
            self.MoviesToRewind.insert(std::string(name));
    } else {
        game.Symbol->AnimateStatic(reel, segment, name, false, layer, scale.x, scale.y, offset.x, offset.y);
    }
}

namespace {

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int>) {
    DrawGroupSymbolMovie(self, reel, segment, name, false, false);
}

// Draws the blinking sprite at its plain size, even where the layout zooms the win movies.
void DrawSymbolSpriteAtPosition(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int>) {
    Game& game = self.game;
    game.Symbol->Draw(reel, segment, sprite, game.Layer("SymbolAnimation"));
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(PostWinStart);
    winCycle.DrawAward = DrawAward;
    winCycle.Ext<GroupedWinCycle>().DrawGroupedWinboxes = DrawGroupedWinboxes;
    winCycle.GetMovieForPosition = GroupMovieFor;
    winCycle.DrawSymbolSpriteAtPosition = DrawSymbolSpriteAtPosition;
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
