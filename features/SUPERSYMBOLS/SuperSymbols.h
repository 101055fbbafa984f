#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Library/Generations.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

// Super symbols: one picture over a block of reels and rows. A cell holds an ordinary symbol (below the filler value), the
// filler (a cell that a super symbol covers other than its top-left one), or an indicator (at or above the indicator
// threshold) whose decimal digits are the width, the height and the shown symbol: 3302 is three by three of symbol 2.
// Rows of a reel: 1..n is the window, -k is row k of Above (the last row touches the window), n + k is row k of Below.
namespace rw {

// What the host adds to an act: `act.Ext<SuperSymbolAct>()`.
struct SuperSymbolAct {
    // [reel][strip position from 1] -> the indicator shown there in this act, where the strip holds a super symbol.
    std::optional<std::map<int, std::map<int, int>>> BigReelReplacement;
};

struct SuperSize {
    int width = 1, height = 1;
    bool operator==(const SuperSize&) const = default;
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
    SuperSize art;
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

// The matrices of one reel picture, as the stage utility keeps them.
using Matrix = Grid<int>;

// `game.Ext<SuperSymbols>()`: the pack's settings and helpers, which every caller reaches through here, so a layer that
// replaces one changes it for all. They act on the stage in play.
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
    bool IsIndicator(int value) const { return value >= SuperSymbolIndex; }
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
    GAME_HOOK(PanDistance, double(int reel, int row, SuperSize size, SuperSize art));
    GAME_HOOK(ShouldSymbolPan, PanDecision(int reel, int row, SuperSize size, SuperSize art, double distance));
    GAME_HOOK(SuperSymbolPanningOuts, bool(int symbol));
    GAME_HOOK(AreAnySymbolsPanning, bool());
    // With one art per symbol: whether the value's static is that art, shrunk into its cell, under "<symbol>_SS".
    GAME_HOOK(SharesSuperArt, bool(int value));

    // The digit of a reel in SUPERSYMBOLREEL; '0' past its end.
    char ReelDigit(int reel) const;
    // The art's size in cells, for a super symbol of this size.
    SuperSize ArtSize(Game& game, SuperSize size) const;
};

// `Super` of `Symbol`: the at-rest art and win movies of super symbols, clipped to the window.
struct SuperDraw : Extension<struct Symbol> {
    HOOK(Draw, void(int reel, int row, std::string_view art, SuperSize size));
    // True while the movie plays; on layer `SymbolAnimation` unless one is given.
    HOOK(Animate, bool(int reel, int row, std::string_view movie, SuperSize size, std::optional<double> alpha, std::optional<int> layer));
};

// What a big reel's spin record adds: `record.Ext<BigReel>()`.
struct BigReel {
    // The real reels that move together, ascending.
    List<int> reels;
    // Its digit in SUPERSYMBOLREEL.
    int reelValue = 0;
    std::optional<int> lastTargetStop;
    // Per sub-reel position, what enters it, in pull order; each has `totalStops` entries.
    Grid<int> advanceReelStrip;
    int totalStops = 0;
    // Anticipating: the landing count is currentAdvanceCount.
    bool useCurrAdvCount = false;
};

// The members of the big-reel library that differ in shape from the standard one: `reel.Ext<BigReels>()`.
struct BigReels : Extension<Reel> {
    // One frame of motion; true for a disabled record.
    HOOK(Spin, bool(SpinRecord& record));
    HOOK(Draw, void(SpinRecord& record));
    HOOK(DrawSubReel, void(SpinRecord& record, int reel, Column& visible, Column& above, Column& below));
    HOOK(ShiftSymbolMatrix, void(SpinRecord& record));
    HOOK(ShiftMatrixDown, void(SpinRecord& record, int position, Column& visible, Column& above, Column& below));
    HOOK(ShiftMatrixUp, void(SpinRecord& record, int position, Column& visible, Column& above, Column& below));
    HOOK(PullNewSymbol, int(SpinRecord& record, int position));
    HOOK(WillCutoff, bool(List<Ref<SpinRecord>>& records));
    HOOK(BigSlam, void(List<Ref<SpinRecord>>& records));
    HOOK(SetFinalAdvance, void(SpinRecord& record, int advanceOffset));
    // The smart movies of a big reel; true while the spin waits for them.
    HOOK(DrawSmartAnimation, bool(SpinRecord& record, bool previousReelDone));
    // The standard library that this one took the place of, for games that spin single reels under it.
    Ref<Reel> standard;
    // The anticipation fade's switch, which every moving big reel asks at each frame.
    KeptLayout<bool> fadesIn;
};

// The getters of a super-symbol game's drawing: an indicator's sizes, source sizes, scale and art are those of its whole
// block. The library's Configure installs them, then a symbol's own source sizes where `CustomImageSizes` lets it.
void InstallSuperSymbolGetters(Reel& reel);

// Lets a held big reel go on to land, with `advances` for its count so far, as a held standard reel is let go: one that would
// then have fewer advances to come than the rows that it lands with, those above and below the window included, takes the
// count that leaves it all of them still to come. A reel that has landed keeps its count.
void ReleaseBigReel(Game& game, SpinRecord& record, int advances);

// `Start` of `SuperSpinner`.
struct SuperStart : Kind<SuperStart, SpinnerStartStep> {
    using Kind::Kind;

    HOOK(SpinnerStart, void());
    HOOK(ExtraAdvances, std::pair<List<int>, List<int>>());
    HOOK(GetSymbolFromReel, int(int reel, int position));
    HOOK(GetStopCount, int(int reel));
    HOOK(GetSpeed, double());
    HOOK(AnticipationHandlerStart, void());
    HOOK(PrepSuperState, void());
    HOOK(GetAssociatedReel, int(int bigReel));
    HOOK(GetSuperReel, int(int reel));
    GAME_HOOK(Refresh, void(const EventArgs& event));
    // Big reel -> its first real reel.
    std::map<int, int> ReelLookup;
};

// `SuperSpinner`: spins the big reels of SUPERSYMBOLREEL, one record each in `SuperState`.
struct SuperSpinner : Kind<SuperSpinner, Spinner> {
    using Kind::Kind;

    SuperStart& start() const { return Start->As<SuperStart>(); }

    List<int> targetStops;
    std::optional<ReplacementMaps> replacementData;
    int AnticipationNumber = 0;
    bool RefreshLayout = false;
    List<Ref<SpinRecord>> SuperState;

    HOOK(AnticipationTriggered, bool(int bigReel));
    HOOK(PlayAnticipationSound, void(int bigReel));
    HOOK(GetReelStopSound, std::string(int bigReel));
    HOOK(SmartSoundPlaying, bool(int count));
    HOOK(GetSmartSound, std::string(int bigReel));
};

// Set by the layer that knows it: the stage's cells hold what the evaluation saw (`SuperSymbolCell`), for the pays overlay.
struct SuperSymbolStage {
    bool SuperSymbol = false;
};
struct SuperSymbolCell {
    std::optional<int> evalIndex;
};

// One super symbol in the win presentation: its indicator (segment negative for Above) and size.
struct SuperMovieEntry {
    int reel = 1, segment = 1;
    SuperSize size;
};

// What the animate state adds: `animate.Ext<SuperAnimate>()` of the main animate state, whose registry the win cycles share.
struct SuperAnimate : Extension<Animate> {
    // Art name -> the super symbols that play it.
    using Movies = std::map<std::string, List<SuperMovieEntry>, std::less<>>;
    Movies SuperSymbolMovies;
    bool ReplacedSuperSymbols = false;
    // Entries of the registry after a frame emptied it, with their room, for the next frames' entries; a copy starts with none.
    struct Spare {
        Spare() = default;
        Spare(const Spare&) {}
        Spare& operator=(const Spare&) { return *this; }
        std::vector<Movies::node_type> entries;
    } spare;

    // The registry's super symbols that play the movie, a spare entry made into the movie's where it has none yet.
    List<SuperMovieEntry>& EntriesOf(const std::string& movie);
    // Keeps the entries of an emptied registry, `movies`, as the spares in place of any left.
    void Keep(Movies& movies);

    // The art name for the first cell of a super symbol not yet registered, else nothing.
    HOOK(GetSuperSymbolMovie, std::optional<std::string>(int reel, int row));
    HOOK(DrawSuperSymbolMovieAtPosition, bool(int reel, int row, std::string_view movie, SuperSize size));
    HOOK(ProcessSuperSymbols, void());
};

// What the win cycles add: `winCycle.Ext<SuperWinCycle>()`.
struct SuperWinCycle : Extension<WinCycle> {
    std::string SuperSymbolExtension = "WinCycle";
    // The indicators that this win cycle hid while their movies played, shown again when it ends.
    std::set<std::pair<int, int>> hiddenByMovie;
    HOOK(DrawSuperSymbolMovieAtPosition, void(int reel, int row, std::string_view movie, SuperSize size));
};

// The registry of super symbols in the win presentation.
SuperAnimate& SuperMovies(Game& game);

// The pack's globals: `game.Ext<SuperSymbolGame>()`.
struct SuperSymbolGame {
    Ref<struct SuperSpinner> spinner;
};
// Both stages' launch: the stage spins with the super spinner from then on.
void LaunchSuperSpinner(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self);

// What the anticipation checks add to the anticipation record: `record.Ext<SuperAnticipation>()`.
struct SuperAnticipation {
    // [big reel][sub-reel][row]: the final picture, and the rows that will stand above it.
    List<Grid<int>> ReelPicture, Above;
    List<bool> SuperSymbolAnti;
};

// `IntelliSymbols` members that the pack adds: `intelliSymbols.Ext<SuperIntelliSymbols>()`.
struct SuperIntelliSymbols : Extension<IntelliSymbols> {
    HOOK(ProcessBySuperSymbol, void(AnticipationHandler& record));
    // Per column of one big reel's picture; a negative segment is a row of `above`.
    HOOK(FindSuperSymbolIndicator, IndicatorCell(int column, int segment, const Grid<int>& picture, const Grid<int>& above));
    // The shown symbol of the first wholly fitting super symbol of the column, and the height of the last one examined.
    HOOK(SuperSymbolOnReel, std::pair<std::optional<int>, int>(const List<int>& column));
    HOOK(NumOfSuperSymOnReel, int(const List<int>& column, int symbol));
};

inline SuperSymbols& Supers(Game& game) {
    return game.Ext<SuperSymbols>();
}

SuperSpinner& SuperSpinnerOf(Game& game);

// A super symbol at rest, from its indicator's cell: its art, or, where the stage has no art of its size (as when the layout
// groups the reels other than the strips lay out their super symbols), its own symbol in each cell of the window that it
// covers, as a broken-up one shows, rather than a hole in the reels.
void DrawRestingSuperSymbol(Game& game, int reel, int row, const SuperSymbolInfo& info);

// A spin's start: the saved symbols of earlier break-ups must not come back at a later revert, and their marks must not hide
// the super symbols that land now. The broken-up cells themselves are not reverted.
void ForgetBreakUps(Game& game);

// Super symbols that a layer's break-up never breaks, whatever wins.
using KeepsWhole = bool (*)(Game& game, const SuperSymbolInfo& info);
// The library's break-up, for layers whose own differs only in the super symbols it keeps whole (none when null).
BrokenSuperSymbols BreakUpSuperSymbols(Game& game, bool override, KeepsWhole keepsWhole);

// The symbol that a cell shows, a super symbol's own where one covers it; none outside the window, or for a super-symbol cell
// that no indicator covers. The cell counts from 0, as awards list them.
std::optional<int> ShownSymbol(Game& game, const host::Cell& cell);
// A win banner's count over super symbols: the cells of the award's first line, each as the symbol that it shows, a split or
// wild symbol twice.
int SuperWinBannerCount(Game& game, const host::Award& award);

// How a cell's win box is drawn where a super symbol may cover it: as the covering super symbol's own symbol, and as a split
// for a wild one in an award of a "Major" symbol. Other cells keep their symbol and the split flag as given.
struct SuperWinBox {
    std::optional<int> symbol;
    bool split = false;
};
SuperWinBox SuperWinBoxOf(Game& game, int symbol, int reel, int segment, bool split);

// The act's BigReelReplacement; an Error naming the field when the act lacks it.
const std::map<int, std::map<int, int>>& BigReelReplacementOf(Game& game, Act& act);

}  // namespace rw
