#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "core/List.h"

// Game QIM182: ways on reels of 3, 4, 5, 4 and 3 cells, eight free spins for every combination of bonus symbols on adjacent
// reels from the first, and symbol movies drawn with the statics in one pass per reel.
namespace rw {

// `Settings.Ext<ReelFadePoint>()`: where the full-reel fade that dims the reels stands; its layer is `reelFade`.
struct ReelFadePoint : Extension<Settings> {
    Point reelFadePosition;
};

// What is to be drawn in one cell of the reels this frame: a state's movie, drawn by that state; a smart movie that the
// resting reel draws with its offsets; or a static sprite.
struct QueuedSymbol {
    // How a state draws its movie in a cell.
    using Drawer = void (*)(State& state, int reel, int segment, std::string_view movie);

    std::string Movie;
    State* callingState = nullptr;
    Drawer draw = nullptr;
    double xOffset = 0, yOffset = 0;
    std::string Static;
};

// `game.Ext<SymbolMatrix>()`: per reel from 1, per segment, what the drawing of the symbols puts in the cell in place of
// its static symbol. The spinner, the bell, animate and the win cycle fill it; the drawing of the reels and of the stage's
// symbols reads it.
struct SymbolMatrix {
    List<std::map<int, QueuedSymbol>> animationsToPlay = List<std::map<int, QueuedSymbol>>::Filled(5);

    // Five empty rows, or one a reel.
    void Replace(int reels = 5) { animationsToPlay = List<std::map<int, QueuedSymbol>>::Filled(reels); }
    void EmptyRows() {
        for (std::map<int, QueuedSymbol>& row : animationsToPlay) row.clear();
    }
    // The cell's entry, or null.
    const QueuedSymbol* Find(int reel, int segment) const;
    void Queue(int reel, int segment, QueuedSymbol entry);
};

SymbolMatrix& SymbolMatrixOf(Game& game);

// A resting symbol's still in its cell, at the settings' symbol scales and the offset of the cell's symbol, on the depth
// given or SymbolStatic: dimmed to half brightness at full opacity, or plain. Nothing, where the stage lacks the sprite.
void DrawStatic(Game& game, int reel, int segment, std::string_view sprite, std::optional<int> depth, bool dim);
// The stage's resting symbols: a queued movie by the state that queued it, a queued still undimmed, every other shown cell
// its own still, dimmed on request; then the stage's drawing above the symbols and its overlay.
void DrawStageSymbols(Game& game, bool dim);

// What the game adds to the main bell (`bell.Ext<BellMovies>()`): the drawing of the movies that it queues.
struct BellMovies : Extension<State> {
    // Animates the movie at the cell, rewound whenever it ends unless it is the bonus symbol's own picture.
    HOOK(DrawSymbolMovieAtPosition, void(int reel, int segment, std::string_view movie));
};

// The full-reel fade "ReelFade" at the settings' point and layer.
void DrawFullReelFade(Game& game);
// Queues the movie in the cell, to be drawn by `state` through `draw`.
void QueueStateMovie(Game& game, int reel, int segment, std::string movie, State& state, QueuedSymbol::Drawer draw);

}  // namespace rw

namespace rw::QIM182 {

// Some reel from 1 to `finalReel` shows no bonus symbol in its landing window: the strip entries that it stops on, just
// before the last of its advance strip, as the strip has them, before any replacement. Asked from reel 1 upward.
bool reelsMissingBonus(Game& game, int finalReel);

}  // namespace rw::QIM182
