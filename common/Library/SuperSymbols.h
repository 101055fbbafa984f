#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "core/List.h"

// Super symbols: one picture over a block of reels and rows. A cell holds an ordinary symbol (below the filler value), the
// filler (a cell that a super symbol covers other than its top-left one), or an indicator (at or above the indicator
// threshold) whose decimal digits are the width, the height and the shown symbol: 3302 is three by three of symbol 2.
// Rows of a reel: 1..n is the window, -k is row k of Above (the last row touches the window), n + k is row k of Below.
namespace rw {

struct Reel;

// What the host adds to an act: `act.Ext<SuperSymbolAct>()`.
struct SuperSymbolAct {
    // [reel][strip position from 1] -> the indicator shown there in this act, where the strip holds a super symbol.
    std::optional<std::map<int, std::map<int, int>>> BigReelReplacement;
};

struct SuperSize {
    int width = 1, height = 1;
    bool operator==(const SuperSize&) const = default;
};

// The size in cells of the art that a super symbol is drawn from, which a layout may give in fractions of a cell.
struct ArtCells {
    double width = 1, height = 1;
    bool operator==(const ArtCells&) const = default;
};

// What an indicator shows: its art ("M1_3x3", or "M1_SS" with one art per symbol), size and ordinary symbol.
struct SuperSymbolInfo {
    std::string name;
    SuperSize size;
    int symbol = 0;
};

// The indicator of the super symbol that covers a cell; no reel when the cell belongs to none.
struct IndicatorCell {
    std::optional<int> reel;
    int segment = 0;
};

// Rows of a super symbol inside the window, and the first of them.
struct VisibleRows {
    int count = 0;
    int first = 1;
};

struct BrokenCell {
    int r = 1, s = 1;
    bool operator==(const BrokenCell&) const = default;
};

// One broken-up super symbol: its indicator's reel, its first row inside the window, its width and rows inside the window.
struct ReplacedLocation {
    int reel = 1, segment = 1;
    SuperSize size;
    bool operator==(const ReplacedLocation&) const = default;
};

// What a break-up changed: the cells given ordinary symbols, and each super symbol broken up, once.
struct BrokenSuperSymbols {
    List<BrokenCell> cells;
    List<ReplacedLocation> locations;
    bool empty() const { return locations.empty(); }
};

// Where and how much of a super symbol's art shows: no position when it lies outside the window, no source for the whole art.
struct SuperSourceRect {
    std::optional<Rect> source;
    std::optional<Point> position;
    Point scale{1, 1};
    // Art pixels that the art has slid by.
    double pan = 0;
};

struct SymbolPan {
    // Art rows: positive moves the art up.
    double distance = 0;
    SuperSize size;
    int symbol = 0;
    // The art's size in cells.
    ArtCells art;
};

struct PanDecision {
    double distance = 0;
    int symbol = 0;
};

// What the families' pan state (`pan` of MainStates) keeps: `state.Ext<PanClock>()`. Absent until a pan begins.
struct PanClock {
    // Seconds of the clock at which the pan began; 0 once it has ended.
    std::optional<double> panTimer;
    std::optional<double> panDelta;
    double PanDuration = 2;
};

// The pan clock of a layer's pan state: `PanClock` of the `pan` state of MainStates, which the library reads; an Error
// without that state.
PanClock& PanClockOf(Game& game);
// panTimer now and panDelta 0; panDelta the time since, at most PanDuration; panTimer 0 and panDelta full.
void StartPan(Game& game);
void AdvancePan(Game& game);
void EndPan(Game& game);
// Adds "pan" to MainStates: it draws the symbols and the common render each frame, runs the clock, and once the clock is
// full goes on to the state that `next` names. No state names it; its members are the clock.
void AddPanState(Game& game, std::string (*next)(Game& game));

// The matrices of one reel picture, as the stage utility keeps them.
using Matrix = Grid<int>;

// Set by the layer that knows it: the stage's cells hold what the evaluation saw (`SuperSymbolCell`), for the pays overlay.
struct SuperSymbolStage {
    bool SuperSymbol = false;
};
struct SuperSymbolCell {
    std::optional<int> evalIndex;
};

// `game.Ext<SuperSymbols>()`: the super-symbol library's settings and helpers, which every caller reaches through here, so a
// layer that replaces one changes it for all. They act on the stage in play.
struct SuperSymbols : Extension<Game> {
    // Read once when the library loads.
    int SuperSymbolIndex = 10000;
    int SuperSymbolFillerIndex = 0;
    std::string SuperSymbolReel;
    bool ReplaceWildsInPartialSuperSymbols = false;
    bool UseMultipleMovies = false;
    struct DividerSize {
        double width = 0, height = 0;
    } OverrideDividerSize;
    bool UseRegularSymbolStatics = false;
    bool UseRegularSymbolAnims = false;
    // Whether a symbol's own source size (its settings key, the layout's sprite margins) reaches the super image getters.
    bool CustomImageSizes = true;
    // How the generations differ. Whether the art follows the host's bridge scale.
    bool BridgeScales = true;
    // Whether the reel getters take the per-size art of a super symbol whose shared art the stage lacks.
    bool PerSizeArtWhereSharedLacks = true;
    // Whether the reel getters' override divider is its width both ways; else its width and height.
    bool OverrideDividerSquare = true;
    // Whether the reels past the end of SUPERSYMBOLREEL take '0'; else they share a group of their own, which no reel of the
    // text is in.
    bool PastTheReelTextIsZero = true;
    // Whether an Above of fewer rows than the window, as the older reels keep, still ends directly above the window; else
    // its rows stand where those of an Above as deep as the window would.
    bool ShallowAboveMeetsWindow = false;
    // Whether the drawing and panning read the art's source size (SS_SOURCE_SIZE) and the panning mask's DIVIDER as real
    // numbers; else as whole ones.
    bool RealArtSizes = false;

    // The library's decoding, by indicator: kept while the stage that named them names its symbols as its evaluator does and
    // the evaluator's symbol answers stand.
    struct Decoded {
        const struct GameStage* stage = nullptr;
        std::uint64_t symbols = 0;
        bool multipleMovies = false;
        std::vector<std::pair<int, SuperSymbolInfo>> infos;
    } decoded;
    // Whether the pan offsets enable panning, as the layout said at its count of writes.
    struct Panning {
        std::optional<std::uint64_t> writes;
        bool on = false;
    } panning;

    bool On() const { return SuperSymbolIndex < 10000; }
    // A game without super symbols has no indicator, whatever a cell holds (such as the host's 65535 for a cell that it has
    // no symbol for).
    bool IsIndicator(int value) const { return On() && value >= SuperSymbolIndex; }
    bool IsFiller(int value) const { return value == SuperSymbolFillerIndex; }

    GAME_HOOK(IsAbove, std::pair<int, bool>(int row));
    GAME_HOOK(IsBelow, std::pair<int, bool>(int reel, int row));
    GAME_HOOK(GetSuperSymbolTable, Matrix&(bool above, bool below));
    GAME_HOOK(IsSuperSymbol, bool(int reel, int row));
    GAME_HOOK(GetSuperSymbol, SuperSymbolInfo(int reel, int row));
    GAME_HOOK(GetSuperSymbolByIndex, SuperSymbolInfo(int value));
    GAME_HOOK(FindSuperSymbolIndicator, IndicatorCell(int reel, int row, const Matrix& matrix, const Matrix* above));
    GAME_HOOK(CountVisibleSuperSegments, VisibleRows(int reel, int row, SuperSize size));
    GAME_HOOK(CheckVisiblePortion, bool(int reel, int row, const Matrix& matrix, const Matrix* above, double ratio));
    GAME_HOOK(CheckAnimateMatrix, bool(int reel, int row, SuperSize size));
    GAME_HOOK(OverRideSuperSymboltoSymbol, bool(int visibleRows, SuperSize size));
    GAME_HOOK(ReplaceSuperSymbols, BrokenSuperSymbols(bool override));
    GAME_HOOK(RevertSuperSymbols, void());

    // Drawing and panning.
    GAME_HOOK(GetSuperSymbolSourceRect, SuperSourceRect(int reel, int row, SuperSize size));
    GAME_HOOK(DrawSuperSymbolDim, void(int reel, int row, SuperSize size, const Tint& color));
    GAME_HOOK(DrawPanningMask, void(int reel, int row, SuperSize size, int layer, bool asMovie));
    GAME_HOOK(PanSuperSymbols, double(int reel, int row));
    GAME_HOOK(CheckSymbolPan, SymbolPan(int reel, int row));
    GAME_HOOK(PanDistance, double(int reel, int row, SuperSize size, ArtCells art));
    GAME_HOOK(ShouldSymbolPan, PanDecision(int reel, int row, SuperSize size, ArtCells art, double distance));
    GAME_HOOK(SuperSymbolPanningOuts, bool(int symbol));
    GAME_HOOK(AreAnySymbolsPanning, bool());
    // With one art per symbol: whether the value, by its attributes, is drawn from its super symbol's art, shrunk into its
    // cell, under "<symbol>_SS". An indicator's image is that art whatever its attributes; its name is the plain one unless
    // this holds.
    GAME_HOOK(SharesSuperArt, bool(int value));

    // The digit of a reel in SUPERSYMBOLREEL; '0' past its end.
    char ReelDigit(int reel) const;
    // The character of a reel's big-reel group, which the indicator search never leaves.
    char ReelGroup(int reel) const;
    // The art's size in whole cells, for a super symbol of this size: what the reels' image getters scale by.
    SuperSize ArtSize(Game& game, SuperSize size) const;
    // The same for the drawing and panning of a super symbol, in real cells where RealArtSizes holds.
    ArtCells DrawnArtSize(Game& game, SuperSize size) const;
};

inline SuperSymbols& Supers(Game& game) {
    return game.Ext<SuperSymbols>();
}

// Gives every helper above the library's body and reads the layout's settings, once: the library of both generations.
void GiveSuperSymbolLibrary(Game& game);

// The library's cell test of `IsSuperSymbol`: false for a cell that the stage's matrices lack.
bool IsSuperSymbolCell(Game& game, int reel, int row);
// A cell of the stage's matrices (negative rows in Above, rows past the window in Below); an Error where they lack it.
int& SymbolMatrixCell(Game& game, int reel, int row);
// The cell's symbol index in the stage's newest saved index matrix, from before a break-up put the plain symbol there;
// none where nothing is saved.
std::optional<int> SavedSymbolIndex(Game& game, int reel, int row);

// Super symbols that a layer's break-up never breaks, whatever wins.
using KeepsWhole = bool (*)(Game& game, const SuperSymbolInfo& info);
// The library's break-up, for layers whose own differs only in the super symbols it keeps whole (none when null); one that
// breaks nothing reverts at once unless `revertsWhenNone` is false, so that every break-up pairs with a revert.
BrokenSuperSymbols BreakUpSuperSymbols(Game& game, bool override, KeepsWhole keepsWhole, bool revertsWhenNone = true);

// The getters of the reels' drawing with super symbols: an indicator's sizes, source sizes, scale and art are those of its
// whole block, and with one art per symbol a large static (`SharesSuperArt`) is that art shrunk into its cell.
void InstallSuperSymbolGetters(Reel& reel);
// The source sizes of those getters.
double SuperImageWidth(Reel& reel, int value);
double SuperImageHeight(Reel& reel, int value);

// At rest, the super symbols whose indicator lies above the window, each with `draw`, but those that the hidden table marks
// or whose reel's top cell is hidden; those in the window come with their indicator's cell.
void DrawSuperSymbolsAbove(struct StageUtility& utility, void (*draw)(Game& game, int reel, int row, const SuperSymbolInfo& info));

// `Super` of `Symbol`: the at-rest art and win movies of super symbols, clipped to the window.
struct SuperDraw : Extension<struct Symbol> {
    HOOK(Draw, void(int reel, int row, std::string_view art, SuperSize size));
    // True while the movie plays; on layer `SymbolAnimation` unless one is given.
    HOOK(Animate, bool(int reel, int row, std::string_view movie, SuperSize size, std::optional<double> alpha, std::optional<int> layer));
};

// Gives `Super` of the symbol drawer the library's bodies, which draw through the helpers above.
void GiveSuperDrawing(struct Symbol& symbol);

// One super symbol in a win presentation's record: its indicator (segment negative for Above) and size.
struct SuperMovieEntry {
    int reel = 1, segment = 1;
    SuperSize size;
};
// The super symbol that covers a cell of the stage's visible symbols, as a win presentation's record enters it: its art and
// its entry; none for a cell of none, or without the super-symbol library.
std::optional<std::pair<std::string, SuperMovieEntry>> CoveringSuperSymbol(Game& game, int reel, int row);
// Enters a super symbol in its art's list once: false where it stands there already.
bool EnterOnce(List<SuperMovieEntry>& entries, const SuperMovieEntry& entry);

}  // namespace rw
