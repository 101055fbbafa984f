#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/MainStates/WinCycle.h"
#include "core/Maybe.h"

namespace rw {

// The win boxes: one over the cell, or a cell divided in two or three for split and triple wilds.
enum class WinBoxKind { Single, Double, Triple };
// "WinBox", "DoubleWinBox" or "TripleWinBox".
std::string_view WinBoxArt(WinBoxKind kind);
// The reduced presentation's animated box, of the shared assets: "common_" and the kind's art, centred on the cell's point,
// in the colour, and over it, unless the symbol is royal, its companion with "_HP" appended, uncoloured; each rewound when
// done.
void DrawSharedWinBoxMovie(WinCycle& self, WinBoxKind kind, double x, double y, int layer, host::Point scale, const host::Tint& color,
                           bool royal);
// The static box, draw(scale x), at full width after the narrower copies, which share the cell's left edge so that their
// right edges divide it into thirds or halves.
template <class Draw>
void DrawDividedWinBox(WinBoxKind kind, double scaleX, const Draw& draw) {
    if (kind == WinBoxKind::Triple) {
        draw(scaleX / 3);
        draw(scaleX * 2 / 3);
    } else if (kind == WinBoxKind::Double) {
        draw(scaleX / 2);
    }
    draw(scaleX);
}

// The drawing's members of a win cycle being made, with the layout values that they read; the cycle's module calls it
// first, so that the drawing's extensions come first among the state's.
void LoadWinCycleDrawing(WinCycle& state);

// The parts of the library's DrawTexture, for a layer whose own DrawTexture draws some cells otherwise: they keep the
// library's shortcuts while its members keep their bodies.

// The layout's switches of the drawing of an award, read together after a write: a cell asks for several.
struct DrawingSwitches {
    bool zoom, showPaylines, groupPaylines, drawStaticOverride, showWinbox, showDim, fadeRoyals, flashBelowBet, zoomShadow;
};

// Read again at each use: a layer may write the layout between two.
const DrawingSwitches& WinCycleSwitches(WinCycle& self);

// A cell's win movie as GetMovieForPosition gives it; while that member keeps its body unwatched and the award's pass
// knows the answers about the cell's symbol, the known movie in place of a copy.
class CellWinMovie {
public:
    CellWinMovie(WinCycle& self, int reel, int segment);
    // The movie that answers about the cell's symbol gave: null where it has none.
    explicit CellWinMovie(const std::string* known) : movie_(known) {}
    CellWinMovie(const CellWinMovie&) = delete;
    CellWinMovie& operator=(const CellWinMovie&) = delete;

    // Null where the cell has none.
    const std::string* Get() const { return movie_; }

private:
    Maybe<std::string> asked_;
    const std::string* movie_ = nullptr;
};

// `winCycle.Ext<KnownCellDrawing>()`, for a layer whose DrawTexture reads the zoom switch, asks for the cell's win movie
// (CellWinMovie) and draws from them. While DrawTexture keeps the body `texture`, unwatched, the library's DrawAward takes
// the movie of each cell whose symbol's answers it holds from those answers, and draws the cell through the other two.
struct KnownCellDrawing {
    // The layer's DrawTexture.
    void (*texture)(WinCycle& self, int reel, int segment) = nullptr;
    // The rest of it, for a cell without a movie, a static drawn over the movie, or a layout written meanwhile: given the
    // movie (null for none), the zoom switch as it stood before the movie was asked for and the switches as they stand after.
    void (*drawing)(WinCycle& self, int reel, int segment, const std::string* movie, bool zoom, const DrawingSwitches& switches) = nullptr;
    // What follows the movie of a movie cell, which the library draws as its own, in place of its hiding and decorating.
    void (*afterMovie)(WinCycle& self, int reel, int segment, bool zoom) = nullptr;
};

// Whether GetMovieForPosition keeps the library's body, unwatched: the movies that it gives are then ones that the symbol
// assets have.
bool GivesSymbolAssetMovies(const WinCycle& self);

// RestingAnimationPlacement of the movie, kept by the drawing state `owner` from frame to frame while the symbol drawer's
// era lasts and the cell's point and the settings' animation offset stay as they were. `era` is LastingAnimationEra of the
// symbol drawer, which a caller may ask once for many cells.
host::Placement KeptRestingPlacement(State& owner, int reel, int segment, std::string_view movie, int depth, std::uint64_t era);

// DrawSymbolMovieAtPosition of the movie that GetMovieForPosition gave: where both keep the library's bodies, the movie was
// found among the symbol assets and need not be looked for again.
void DrawWinMovie(WinCycle& self, int reel, int segment, const std::string& movie, std::optional<int> layer);

}  // namespace rw
