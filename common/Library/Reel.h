#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Library/DrawRecords.h"
#include "common/Library/Generations.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "core/Maybe.h"

namespace rw {

// A reel's column of symbol indices, top to bottom: above the window, the visible segments, below it.
using Column = List<int>;

// What the standard drawer keeps of a symbol index for the rest of the game.
struct SymbolDrawInfo {
    double height = 0;
    double scalex = 1, scaley = 1;
    std::string name;
    double imgheight = 0, imgwidth = 0;
    double scaledheight = 0;
};

// A reel's draw info of each symbol index, from the symbol's first draw on. The standard drawer asks it at every cell, so it
// is found by the index rather than searched for. A reference lasts until `clear`.
class SymbolDrawInfos {
public:
    // Null before the symbol's first draw.
    const SymbolDrawInfo* Find(int symbol) const {
        const std::size_t index = Index(symbol);
        return index < kept_.size() ? kept_[index].get() : nullptr;
    }
    // The symbol's info, and whether it was made now (empty, for the caller to fill).
    std::pair<SymbolDrawInfo&, bool> TryEmplace(int symbol);
    // The info of a symbol that has been drawn; an error for any other.
    const SymbolDrawInfo& at(int symbol) const;
    bool empty() const { return count_ == 0; }
    void clear() { kept_.clear(), count_ = 0; }

private:
    // Symbols count from 0; the negative values that some reel models give their empty cells take the odd places.
    static std::size_t Index(int symbol) { return symbol >= 0 ? 2 * std::size_t(symbol) : 2 * std::size_t(-(symbol + 1)) + 1; }

    // An entry is not changed once made, so that copies of the reel may share it; growing moves none.
    std::vector<std::shared_ptr<SymbolDrawInfo>> kept_;
    int count_ = 0;
};

// Where a symbol went and how it was cut: `drawn` is false for a symbol outside its window.
struct DrawnSymbol {
    double x = 0, y = 0;
    Maybe<Rect> source;
    bool drawn = false;
};

// A cut of a source image at a window, and where the cut part goes; add the offset's y only while `offsetTop` holds.
struct SourceCut {
    Maybe<Rect> source;
    Point position;
    bool offsetTop = true;
};

// Where a symbol stands against its reel window's top and bottom edges.
enum class WindowEdge { Inside, Top, Bottom, Outside };

// A source cut with where it was made: `dTop` and `dBottom` run from the symbol's top to the window's edges.
struct WindowCut {
    Maybe<Rect> source;
    Point position;
    bool offsetTop = true;
    double dTop = 0, dBottom = 0;
    WindowEdge edge = WindowEdge::Inside;
    SourceCut Cut() const { return {source, position, offsetTop}; }
};

// The order of a window cut's arithmetic, which in floating point can move an edge of the source by a whole pixel. Across the
// top edge the image's part above the window is `height` - `height` x (cell - dTop) / cell, or, with the fraction first,
// `height` - f x `height` with f = (cell - dTop) / cell; across the bottom edge the part shown is dBottom x `shown` / cell, or
// with the ratio first dBottom x (`shown` / cell).
enum class CutOrder {
    MultiplyFirst,
    FractionFirstAtTop,
    FractionFirst,
};

// The plain cut of a `width` x `height` image at the window from `top` to `bottom`, whose cells are `cell` high, for a symbol
// at `at` whose own image is `shown` high: across the top edge its lower part shows, placed at the edge; across the bottom
// edge its upper part; beyond an edge nothing (an empty source); inside, the whole image (no source). Edges in whole pixels.
WindowCut CutAtWindowEdges(Point at, double top, double bottom, double cell, double width, double height, double shown,
                           CutOrder order = CutOrder::MultiplyFirst);
// A symbol that the reels show as a looping movie in place of its still, drawn with DrawSymbol's arguments: at the cell's
// place plus the symbol's offset and the settings' animation offset, at the given scale, on SymbolAnimation, cut to
// the window (a symbol resting in the first row too, so that it lines up with one sliding in); nothing beyond it. Rewound
// whenever it has played, so that it loops.
DrawnSymbol DrawSymbolMovieInWindow(Reel& reel, std::string_view movie, int symbol, int reelNumber, int segment, double x, double y,
                                    double symbolOffset, Point scale);
// The standard cut of an oversized symbol at an edge: its offset comes off both sides and off the bottom, and across the top
// edge the part shown runs to `reach` less twice the offset and is placed without the offset's y.
void CutOversizedAtEdge(WindowCut& cut, Point offset, double reach);

// How an oversized symbol is drawn this frame: on which layer, and whole across the window's edge or cut at it.
struct OversizedPlacement {
    int layer = 0;
    bool whole = false;
};

struct YWindow {
    double top = 0, bottom = 0;
};

// Where the older drawer puts a cell's sprite: its scales and offset from the cell, and whether that offset makes it an
// oversized cut, drawn without the offset's margins.
struct OldSymbolPlacement {
    double scaleX = 1, scaleY = 1;
    Point offset;
    bool oversized = false;
};

// The window that a cell belongs to: its top segment, and the cell itself.
struct WindowCell {
    int topSegment = 1, reel = 1, segment = 1;
};

struct Reel;
struct AssetProperties;
struct Settings;
struct SymbolPlacementStep;

// What the standard drawer keeps across frames of what only the layout and the stage's symbol answers decide: learnt under
// `generations` and for `stage`, and learnt again once either differs. The static layer is read at its first use, since a
// layout need not have it.
struct KeptDrawAnswers {
    Generations generations;
    const GameStage* stage = nullptr;
    bool learnt = false;
    // SPINNER.CUTOFF_WINDOW_OFFSET's TOP and BOTTOM.
    double cutoffTop = 0, cutoffBottom = 0;
    Maybe<int> staticLayer;
    // The anticipation's zoom and texture switches, and PRESENTATION.DRAW_OVERSIZED_ABOVE_BELOW.
    bool zoom = false, fadeIn = false, oversizedAboveBelow = false;
    // Each symbol's "Oversized" attribute, by symbol from 0: -1 until asked.
    std::vector<signed char> oversized;
};

// What every cell of a reel's column shares for the standard drawer: the active settings, the kept answers and whether their
// attributes stand for the symbols' (while Attr and the stage's CheckSymbolAttr keep the library's bodies, unwatched), its
// window (from the library's own getter only; a layer's may follow the cell, so the drawer asks that one at each cell), its
// static layer (only under the bare standard drawer and StaticSymbolLayer, since a layer's may follow the symbol and a
// wrapper may raise it around a call), its record, whether its anticipation zoom is on, its surface and its placement step,
// and whether the settings move any symbol's art off its cell (hooks may write the offsets between two reels' cells). A
// column asks the record, the zoom, the surface and the placement step only once one of its cells is known to show
// (`shown`), and its surface is null until then unless the column of another reel before it knew it; it asks whether art
// moves only at its first cut cell, as most columns cut none. Reel 0 holds nothing yet.
struct ColumnShared {
    int reel = 0;
    const Settings* settings = nullptr;
    KeptDrawAnswers* kept = nullptr;
    bool keptAttrs = false;
    Maybe<YWindow> window;
    Maybe<int> staticLayer;
    Maybe<bool> movesArt;
    const SpinRecord* record = nullptr;
    // The record was given by the reel model (ColumnCells::Record), not asked.
    bool recordGiven = false;
    bool zoomed = false;
    Surface* surface = nullptr;
    SymbolPlacementStep* placement = nullptr;
    // Whether the record and the zoom of the column's reel are asked.
    bool shown = false;
    // What the kept answers were learnt under when the column was asked: its copies of them are stale once these move.
    Generations generations;
    const GameStage* stage = nullptr;
};

// What enters a spinning reel: its symbol, and the value that a pack shows on it ("" for none). It stands for the symbol
// wherever a plain index will do.
struct PulledSymbol {
    PulledSymbol(int symbol = 0, std::string value = {}) : symbol(symbol), value(std::move(value)) {}
    operator int() const { return symbol; }

    int symbol;
    std::string value;
};

// `DrawSmartAnimation` of `Reel`: the landing movies of the bonus symbols on a reel; true while the spin must wait for them.
struct SmartAnimation : Functor<SmartAnimation, bool(SpinRecord& record, const Column& visible, bool previousReelDone)> {
    using Functor::Functor;

    // Plays the intro, then loops the loop; true while the intro plays.
    HOOK(Draw, bool(std::string_view intro, std::string_view loop, int reel, int segment, double x, double y));
    HOOK(CanDraw, bool(SpinRecord& record, int segment, bool previousReelDone));
    // True adds the symbol to those that get smart animations.
    HOOK(CustomCheck, bool(int symbol));
    HOOK(GetYOffset, double(SpinRecord& record, int segment));
    HOOK(HandleNoSmartAnimation, void(SpinRecord& record));
    HOOK(GetSmartIntroMovie, std::string(int symbol, SpinRecord& record));
    HOOK(GetSmartLoopMovie, std::string(int symbol, SpinRecord& record));
};

// `Slam` of `Reel`: brings one reel to its last advances at base speed, once per spin.
struct ReelSlam : Functor<ReelSlam, void(SpinRecord& record, Column& visible, Column& above, Column& below)> {
    using Functor::Functor;

    // Forgets the anticipation triggers and zoom timers of the spin.
    HOOK(Reset, void());
    // The symbol steps that a slammed reel far from its target still scrolls in: its window.
    HOOK(GetSlamRun, int(const SpinRecord& record));
};

// `game.Reel`: moves and draws the reels of the standard model. Other reel models replace most members; every caller goes
// through them, never a copy.
struct Reel : Kind<Reel> {
    using Kind::Kind;

    // Motion.
    HOOK(GetSpinnerState, List<Ref<SpinRecord>>&());
    // The record that moves a reel, or null: its own, or that of the group of reels that it spins with.
    HOOK(GetReelRecord, SpinRecord*(int reel));
    // Whether the landing before this reel's (or its group's) sets off its anticipation, which the drawing shows.
    HOOK(IsAnticipated, bool(int reel));
    // One frame of motion; true for a disabled reel. The anticipation record is for replacements.
    HOOK(Spin, bool(SpinRecord& record, Column& visible, Column& above, Column& below, AnticipationHandler* anticipation));
    // The end of a state's spline, which `Spin` reaches once a frame passes its last segment: moves the record to the next
    // state with its event; an "Advance" goes through `EndAdvance`. A layer replaces it to change the order of a landing's
    // steps without copying the frame step.
    HOOK(EndState, void(SpinRecord& record, Column& visible, Column& above, Column& below));
    // The step's end of an "Advance": counts it and shifts the reel, and lands it once the planned advances are done (unless
    // `dontStop` holds it); the common step lands after the last shift.
    HOOK(EndAdvance, void(SpinRecord& record, Column& visible, Column& above, Column& below));
    Owned<ReelSlam> Slam;
    HOOK(ShiftSymbolMatrix, void(SpinRecord& record, Column& visible, Column& above, Column& below));
    HOOK(PullNewSymbol, PulledSymbol(SpinRecord& record));
    HOOK(ReplacementCheck, int(SpinRecord& record, int symbol));
    // Pixels, downward for "Down".
    HOOK(CalculateOffset, double(SpinRecord& record));
    HOOK(B1, double(double lambda));
    HOOK(B2, double(double lambda));
    HOOK(B3, double(double lambda));
    HOOK(B4, double(double lambda));
    HOOK(NumOfSymOnReel, int(const Column& symbols, int symbol));
    HOOK(NumOfSymTypeOnReel, int(const Column& symbols, int symbol));

    // For reel models that slam all reels together: asked for, and carried out in this spin.
    bool DidBigSlam = false;
    bool ShouldBigSlam = false;

    // Drawing.
    HOOK(Draw, void(SpinRecord& record, Column& visible, Column& above, Column& below));
    // Symbol offset in cells: -1 is the place above the segment, +1 the one below. With the no-clip flag the whole image is
    // drawn, uncut by the reel window.
    HOOK(DrawSymbol, DrawnSymbol(int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip));
    // The layer that both drawers put a resting symbol on: the layout's "SymbolStatic", unless a layer raises some symbols
    // above their neighbours. An oversized symbol's placement and the anticipation zoom still choose their own.
    HOOK(StaticSymbolLayer, int(int symbol));
    HOOK(Configure, void());
    // For a symbol with the "Oversized" attribute on a reel with a spin record; symbol offset as DrawSymbol's.
    HOOK(PlaceOversized, OversizedPlacement(const SpinRecord& record, int reel, int segment, double symbolOffset));
    // Where the standard drawer and its overlay draw: the symbol-asset owner of the layout.
    HOOK(GetSymbolSurface, Surface&());
    // The standard drawer rounds the top of a cut symbol's source to a whole pixel, and Configure's scale getter multiplies
    // the settings' scales by the scaled build's factor.
    bool RoundSourceTop = true, BridgeScalesSymbols = true;
    // The standard drawer cuts an "Oversized" symbol at the lower edge of the reel's last cell, not at the cut-off window's
    // lowered bottom; and draws the anticipation zoom one layer above the layer it chose for the symbol, not above
    // SymbolStatic.
    bool OversizedCutAtLastCell = false, ZoomAboveChosenLayer = false;
    // GetSourceRect measures sources in the scaled build's pixels (the settings' sizes over its factor), and cuts an oversized
    // symbol across the window's top edge down to the source height of the symbol in the cell, not the settings' plain one.
    bool SourceCutInBridgePixels = true, OversizedTopCutToCellHeight = true;
    // The order of GetSourceRect's arithmetic at the window's edges.
    CutOrder SourceCutOrder = CutOrder::MultiplyFirst;
    // The standard drawer puts symbols with the "Oversized" attribute on their own layer, uncut while their reel stands; and
    // Configure's name and fixed source-size getters give the progressive symbol its own art and size.
    bool OversizedApart = true, ProgressiveApart = true;
    // The offset wrapper draws an "Oversized" symbol with OversizedSymbolStatic as its static layer, which shows on a reel
    // that has no spin record yet (PlaceOversized chooses the layer on the others).
    bool OffsetOversizedOnOwnStatic = false;
    // The offset wrapper moves a symbol that the settings give no offset by its layout sprite properties' offset.
    bool OffsetBySpriteProperties = true;
    // The older drawer's placement of a sprite; the standard one takes the symbol's static properties.
    HOOK(GetOldSymbolPlacement, OldSymbolPlacement(std::string_view sprite));
    // Configure chooses the drawer that names each symbol where it is drawn (`GetSymbolSpriteAtPosition` with its reel and
    // segment, cut by `GetSourceRect`): for art that depends on the cell, which the standard drawer's cache by symbol cannot
    // give.
    bool NamesByPosition = false;
    HOOK(GetTopAndBottomSegment, std::pair<int, int>(const Column& visible));
    HOOK(ShouldDrawOversizedAboveBelow, bool());
    HOOK(ShouldDrawOversizedBelow, bool());
    // The name getter of the standard drawer calls it with the symbol alone.
    HOOK(GetSymbolSpriteAtPosition, std::string(int symbol, std::optional<int> reel, std::optional<int> segment));
    HOOK(SymbolPositionAdjustments, WindowCell(int reel, int segment));
    HOOK(GetSegCount, int(int reel, int segment));
    // The symbol offset is DrawSymbol's: a layer may cut the symbols above or below the window by other edges.
    HOOK(GetSourceRect, SourceCut(double x, double y, int reel, int segment, bool oversized, Point offset, int topSegment, double symbolOffset));
    // True while the movie plays.
    HOOK(AnimateSymbol, bool(int reel, int segment, std::string_view movie, double x, double y));
    Owned<SmartAnimation> DrawSmartAnimation;
    HOOK(DrawAnticipationFade, void(int reel));

    // The standard drawer's getters; Configure installs the standard ones each time it chooses that drawer.
    HOOK(GetYWindow, YWindow(int reel));
    HOOK(GetImageHeight, double(int symbol, std::string_view name));
    HOOK(GetImageWidth, double(int symbol, std::string_view name));
    HOOK(GetSymbolScale, Point(int symbol));
    HOOK(GetSymbolHeight, double(int symbol));
    HOOK(GetSymbolWidth, double(int symbol));
    HOOK(GetSymbolName, std::string(int symbol));
    void SetYWindowGetter(const BodyOf<&Reel::GetYWindow>& getter) { GetYWindow = getter; }
    void SetImageHeightGetter(const BodyOf<&Reel::GetImageHeight>& getter) { GetImageHeight = getter; }
    void SetImageWidthGetter(const BodyOf<&Reel::GetImageWidth>& getter) { GetImageWidth = getter; }
    void SetSymbolScaleGetter(const BodyOf<&Reel::GetSymbolScale>& getter) { GetSymbolScale = getter; }
    void SetSymbolHeightGetter(const BodyOf<&Reel::GetSymbolHeight>& getter) { GetSymbolHeight = getter; }
    void SetSymbolWidthGetter(const BodyOf<&Reel::GetSymbolWidth>& getter) { GetSymbolWidth = getter; }
    void SetSymbolNameGetter(const BodyOf<&Reel::GetSymbolName>& getter) { GetSymbolName = getter; }

    // The value that the offset wrapper draws once it has offset the one given by its name: a game's own reading of it.
    HOOK(ValueAfterOffset, int(int symbol));
    // Changes a symbol's draw info once, before it is cached: art larger than the symbol's getters say.
    HOOK(AdjustDrawInfo, void(int symbol, SymbolDrawInfo& info));
    // Changes a copy of a symbol's draw info for one draw, for instance its sprite while a feature runs.
    HOOK(ModifySymbolInfo, void(int symbol, SymbolDrawInfo& info));
    void SetModifySymbolInfo(const BodyOf<&Reel::ModifySymbolInfo>& hook) { ModifySymbolInfo = hook; }

    // The anticipation texture is still fading in; one flag for all reels.
    bool Fade = true;
    Maybe<double> FadeStart;
    // Reel -> when its anticipation zoom began.
    std::map<int, double> AnimateStartTimer;

    SymbolDrawInfos drawInfo;
    // The host's record of the standard drawer's sprites.
    DrawRecords cellDraws;
    KeptDrawAnswers keptAnswers;
    // While a ColumnDraw lives: what the standard drawer asked of the reel that it drew last, for that reel's next cells.
    Maybe<ColumnShared> drawingColumn;
    // The drawer that Configure last put in place: a layout refresh configures again only while it is still there.
    BodyOf<&Reel::DrawSymbol> configuredDrawSymbol;
};

// Held by a reel model's Draw around the DrawSymbol calls of a column, so that the standard drawer asks once, not at each
// cell, what the cells share. The reel's window offsets, records, anticipation and surface stay as they are while it lives.
class ColumnDraw {
public:
    explicit ColumnDraw(Reel& reel) : reel_(reel), outer_(std::exchange(reel.drawingColumn, ColumnShared{})) {}
    ~ColumnDraw() { reel_.drawingColumn = outer_; }
    ColumnDraw(const ColumnDraw&) = delete;
    ColumnDraw& operator=(const ColumnDraw&) = delete;

private:
    Reel& reel_;
    Maybe<ColumnShared> outer_;
};

// Draws a reel's column as its DrawSymbol would, cell by cell at x 0, asking once what the cells share: while DrawSymbol is
// the bare standard drawer, unwatched, each cell is drawn straight, else through the hook inside a ColumnDraw. A reel
// model's Draw holds one around one column's cells, while the reel's records, anticipation and surface stay as they are.
class ColumnCells {
public:
    ColumnCells(Reel& reel, int reelNumber);
    // The column's cells drawn straight by the standard drawer whatever DrawSymbol is: for a reel model whose DrawSymbol
    // only places its own reels' cells on the column (Place) before the bare standard drawer draws them, which it knows.
    struct Straight {};
    ColumnCells(Reel& reel, int reelNumber, Straight);
    // The cells that follow are a reel's that begins at the column's `firstSegment`, clipped to `window` (asked of the reel's
    // window getter at each cell when absent). Only for cells drawn straight.
    void Place(int firstSegment, std::optional<YWindow> window);
    // The reel's record as GetReelRecord would give it, from a reel model that knows it (GetsRecordsFromSpinnerState, and
    // GetSpinnerState its own): the column need not ask for it.
    void Record(const SpinRecord* record);
    // Moves the column on to the next reel that a reel model draws, keeping its surface and placement step: what depends on
    // the reel is asked again, its window now, whether art moves at its first cut cell (the hooks of the reel before may
    // write the settings' offsets in place), its record (unless given again) and anticipation at its first cell that shows.
    // False, the column unchanged, where its cells are not drawn straight or were placed, or the drawer, the window's, static
    // layer's or attributes' bodies, the settings, the layout or the stage changed: the model then asks the reel's column
    // afresh.
    bool MoveTo(int reelNumber);
    // Its cells are drawn straight, and it holds no scope of the hook's calls: a model may keep it past its cells.
    bool DrawsStraight() const { return bare_.has_value(); }
    // Asks the column again, keeping its placing, where the layout has been written to or the stage changed since it was
    // asked, and whether the reel is anticipated: DrawReel does so before it draws a reel model's cells, after the hooks.
    void Refresh();
    // The library's Draw of the reel that `record` moves, drawn through these cells: DrawReel with them.
    void DrawReel(SpinRecord& record, const Column& visible, const Column& above, const Column& below);
    // Said by a reel model whose own GetTopAndBottomSegment answers 1 and `bottomSegment` as it stands when asked, and whose
    // ShouldDrawOversizedAboveBelow answers false: DrawReel need not ask them.
    // The int is kept, so it must outlive the cells.
    void KnowEdges(const int& bottomSegment) { bottomSegment_ = &bottomSegment; }
    void KnowEdges(const int&&) = delete;
    DrawnSymbol Draw(int symbol, int segment, double y, double symbolOffset);
    // A reel's rows at `y`, each drawn as Draw would, in the library's order: those above the window at the first of
    // `edgeSegments` and those below it at the second only with `edges`, the window's between them.
    void DrawRows(const Column& visible, const Column& above, const Column& below, std::pair<int, int> edgeSegments, bool edges, double y);
    // False only where the bare standard drawer would pass the cell by as lying wholly outside the window, asked without
    // drawing: a reel model skips the rows beyond its window that cannot reach it. True under any other drawer, or while a
    // layer modifies the draw info or the window follows the cell.
    bool Reaches(int symbol, int segment, double y, double symbolOffset) const;
    // True only where the bare standard drawer would pass the cell by as lying wholly below the window, whatever its art, and
    // so every cell below it at the same y: a reel model ends its rows below the window there.
    bool PastBottom(int segment, double y, double symbolOffset) const;

private:
    DrawnSymbol DrawStraight(int symbol, int segment, double y, double symbolOffset);
    void Row(int symbol, int segment, double y, double symbolOffset);
    void Rows(const Column& visible, const Column& above, const Column& below, std::pair<int, int> edgeSegments, bool edges, double y);

    Reel& reel_;
    int reelNumber_;
    // Where Place puts segment 1, and whether it gave the window.
    int firstSegment_ = 1;
    bool placed_ = false;
    const int* bottomSegment_ = nullptr;
    // The column, while the bare standard drawer draws it; else the scope of the hook's calls.
    Maybe<ColumnShared> bare_;
    Maybe<ColumnDraw> scope_;
};

// ColumnCells::Reaches of a reel's column without asking the column's other answers: for rows that nearly never reach the
// window, so that the column is asked only once one does. Its window is asked when it is made, as a column's is.
class WindowReach {
public:
    WindowReach(Reel& reel, int reelNumber);
    bool operator()(int symbol, int segment, double y, double symbolOffset) const;

private:
    Reel& reel_;
    int reelNumber_;
    const Settings* settings_ = nullptr;
    // Only under the bare standard drawer with its own window.
    Maybe<YWindow> window_;
};

struct KeptRowsAbove;

// Whether the rows above a resting reel's window may reach it, asked of the reels of one standing pass, which find the
// reel's kept answers once. False only where WindowReach finds that none of the rows reaches the window, drawn at segment
// 1 and y 0 one row apart up to it: the answer is kept across frames for each reel beside what decided it (the layout's
// writes, the stage, the reel's first and last cell points, the cell height and the rows' symbols and art heights). It is
// worked out only where every row's draw info is known, so that asking it learns none. The drawer and the settings are
// asked at each reel, as a layer's hook between two reels may change them.
class RowsAboveReach {
public:
    explicit RowsAboveReach(Reel& reel);
    bool MayReach(int reelNumber, const Column& above) const;

private:
    Reel& reel_;
    KeptRowsAbove& kept_;
};

// Whether a body of DrawSymbol (the hook, or a layer's copy of an earlier one) is the bare standard drawer, unwatched.
bool IsStandardDrawer(const AnyHook& drawer);
// Whether the smart animation keeps the library's body, with no first call, and the library's CustomCheck and names of its
// movies, unwatched.
bool NamesSmartMoviesAsLibrary(const SmartAnimation& smart);
// Whether GetReelRecord keeps the library's body, unwatched: a reel's record is then its entry of GetSpinnerState.
bool GetsRecordsFromSpinnerState(const Reel& reel);
// Whether Draw keeps the library's body, unwatched: a reel model may then draw a reel with DrawReel through cells of its own.
bool DrawsStandardReels(const Reel& reel);
// Whether ShouldDrawOversizedBelow keeps the library's body, unwatched: its answer is then the layout's alone.
bool AsksLayoutForOversizedBelow(const Reel& reel);
// The library's Draw of a reel, its symbols drawn through `cells`, a reel model's own (`cells->DrawReel(...)`, where the
// steps' order for given cells lives); null for a column of the reel's own.
void DrawReel(Reel& reel, SpinRecord& record, const Column& visible, const Column& above, const Column& below, ColumnCells* cells);

// Where a movie goes in a reel cell, from the cell's corner: the movie's layout offset and the settings' symbol-animation
// offset, which make it an oversized cut when either is set, and the animation offset of the cell's symbol.
struct CellMovieOffset {
    Point offset;
    bool oversized = false;
};
CellMovieOffset MovieOffsetInCell(Game& game, const WindowCell& place, const AssetProperties& properties);

// How `AnimateSymbol` draws a movie at a window cell, x and y added to the cell's point: the cut of the cell's window, the
// drawing point with the movie's offsets, and the movie's scales.
struct CellMovieDraw {
    SourceCut cut;
    Point at;
    double scaleX = 1, scaleY = 1;
};
CellMovieDraw PlaceCellMovie(Reel& reel, const WindowCell& place, std::string_view movie, double x, double y);

// The motion bodies, which "Library/Reel" installs.
void InstallReelMotion(Reel& reel);
// A reel lands: "BounceDown" with its event, then the record's landing and spin-done callbacks.
void LandReel(Game& game, SpinRecord& record);

// A symbol's draw info, made on its first draw from the reel's getters and kept.
const SymbolDrawInfo& LearnDrawInfo(Reel& reel, int symbol);
inline const SymbolDrawInfo& DrawInfo(Reel& reel, int symbol) {
    const SymbolDrawInfo* const kept = reel.drawInfo.Find(symbol);
    return kept ? *kept : LearnDrawInfo(reel, symbol);
}
// The same as ModifySymbolInfo leaves it for this draw: the kept one where no layer modifies it, else `copy`, changed.
// A symbol is drawn some twenty times a frame, so it is copied only for a layer that modifies it.
inline const SymbolDrawInfo& ModifiedDrawInfo(Reel& reel, int symbol, SymbolDrawInfo& copy) {
    const SymbolDrawInfo& kept = DrawInfo(reel, symbol);
    if (!reel.ModifySymbolInfo) return kept;
    copy = kept;
    reel.ModifySymbolInfo(symbol, copy);
    return copy;
}

}  // namespace rw
