#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/Library/AnticipationRun.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/MainUtility/MainParseAwards.h"
#include "core/Maybe.h"
#include "host/Mechanisms.h"

// Independent reels, which both generations have: on a stage whose math flags hold "Independent", every cell of the window
// spins as a reel of its own, with its own strip. The host numbers these one-cell reels from 1, down each display reel in
// turn (or across each row under SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR); on such a stage the act's flat lists
// (`stops`, the replacement maps) are indexed by that number, and its matrices by display reel and segment.
namespace rw {

using host::IndependentAct;
using host::IndependentAward;

// A display cell, both from 1.
struct DisplayCell {
    int reel = 1, segment = 1;
    bool operator==(const DisplayCell&) const = default;
};

// `Start` of the independent spinner.
struct IndependentStart : Kind<IndependentStart, SpinnerStartStep> {
    using Kind::Kind;

    // Sets every cell off towards `targetStops`.
    HOOK(SpinnerStart, void());
    // Rebuilds the anticipation record, by independent reel, from the act's picture.
    HOOK(AnticipationHandlerStart, void());
    // A layout refresh: rebuilds the cell records now when every cell rests, else at the end of the spin.
    GAME_HOOK(Refresh, void(const EventArgs& event));
    // The speed that every cell starts at: the layout's SPINNER.SPEED.
    HOOK(GetSpeed, double());
};

// `Update` of the independent spinner.
struct IndependentUpdate : Kind<IndependentUpdate, SpinnerUpdate> {
    using Kind::Kind;

    // Every frame, for each cell that landed with a smart sound; empty here, families fill it.
    HOOK(DrawSmartAnimation, void(int reel));
};

// `game.IndependentSpinner` on a game whose stages may spin their cells alone: one record per cell, in `cells` of each display reel's
// record of `game.SpinnerState`. Its Seek takes stops and replacement maps by independent reel, as the act's flat lists hold them.
struct IndependentSpinner : Kind<IndependentSpinner, Spinner> {
    using Kind::Kind;

    IndependentStart& start() const { return Start->As<IndependentStart>(); }
    IndependentUpdate& update() const { return Update->As<IndependentUpdate>(); }

    // The display segments that one independent reel shows.
    int NumSegmentsPerIndReel = 1;
    // [display reel][segment]: the stops and replacement maps of the spin being started.
    Grid<int> targetStops;
    Maybe<Grid<std::map<int, int>>> replacementData;
    // Cells that have landed with a smart sound in this spin.
    int runningBonusCount = 0;
    // A layout refresh waits for the end of the spin.
    bool RefreshLayout = false;
    // Whether a disabled cell that has not landed keeps the spin from ending, as a cell still moving does.
    bool disabledCellsHold = true;
    // Whether the records that an initialisation builds rest until a start sets them off, rather than wait in their first
    // phase without a strip: an update before that start, as a spin state holding for the music's beat makes, leaves them.
    bool rebuiltCellsRest = false;
    // The common advance count of the last initialisation, before each reel's stop delay.
    int advanceCount = 0;
    // The segment count of each display reel while an update runs (`UpdateShape`); empty otherwise.
    List<int> updateShape;
    // The display cell of each independent reel's first segment, from that shape: the numbering of every symbol drawn.
    List<DisplayCell> updateCells;

    // The independent reel of a display cell, and the display cell of a segment (from 1) of an independent reel.
    HOOK(GetIndependentReel, int(int reel, int segment));
    HOOK(GetDispReelAndSegment, DisplayCell(int reel, int segment));
    HOOK(GetReelStopSound, std::string(int reel, int segment));
    HOOK(GetSmartSound, std::string(int reel, int segment));
    // Whether the smart sound of any cell of the first `numReels` display reels plays.
    HOOK(SmartSoundPlaying, bool(int numReels));
};

// Makes `game.IndependentSpinner` with the bodies below and creates the spinner events; the shared handlers of those events
// are the standard spinner's to register.
void MakeIndependentSpinner(Game& game);
IndependentSpinner& IndependentSpinnerOf(Game& game);
// Whether GetDispReelAndSegment keeps the pack's body, unwatched: the segments of an independent reel then lie one under
// another on their display reel, from the display cell of its first.
bool NumbersDownEachReel(const IndependentSpinner& spinner);

// For the length of a spinner update: the window's shape, the layout's numbering and whether the stage spins its cells
// alone are asked once, and the spinner's numbering and the reel library's members answer from them for every symbol drawn
// in the frame. An update of a layer's own makes one as it begins.
class UpdateShape {
public:
    explicit UpdateShape(Game& game);
    ~UpdateShape();
    UpdateShape(const UpdateShape&) = delete;
    UpdateShape& operator=(const UpdateShape&) = delete;

private:
    IndependentSpinner& spinner_;
    // An update inside another keeps the outer one's shape.
    bool owner_;
};

// The feature's stop sound of a landing cell: "ReelStop" and its reel, whatever its segment.
std::string ReelStopOfReel(IndependentSpinner& spinner, int reel, int segment);

// The spin records of a start: one per display reel, holding one per cell that spins the independent reel `numbering`
// gives it, `cells` of them, each starting after its reel's and its cell's START_DELAY.
void MakeCellSpinRecords(Game& game, int reels, const std::function<int(int reel)>& cells,
                         const std::function<int(int reel, int cell)>& numbering, double speed, bool bounce);

// The record of a cell of the stage in play; an Error when the spinner has none.
SpinRecord& CellRecord(Game& game, int reel, int segment);

// A cell's start delay in seconds: its reel's, and its row's on top.
double StartDelay(Game& game, int reel, int segment);

// Whether the spinner's records are a record per cell of the stage in play, as another spinner of the game may have
// rebuilt them since.
bool HasCellRecords(Game& game);

// The act's independentStops; an Error naming the field when the act lacks it.
const Grid<int>& IndependentStopsOf(Game& game, const Act& act);

// The option of a stop sound at this pan, from -1 (left) to 1 (right): each text is made once a game.
const std::string& PanText(Game& game, double pan);

// The reel library's earlier members, which the pack's replacements call on other stages: `reel.Ext<IndependentReel>()`.
struct IndependentReel : Extension<Reel> {
    // The bodies that a stage of whole reels keeps.
    HOOK(independent_DrawSymbol, DrawnSymbol(int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip));
    HOOK(independent_ShouldDrawOversizedAboveBelow, bool());
    HOOK(independent_GetYWindow, YWindow(int reel));
    HOOK(independent_GetTopAndBottomSegment, std::pair<int, int>(const Column& visible));
    HOOK(independent_GetSegCount, int(int reel, int segment));
    // The clip of the cell that DrawSymbol drew last, which the window getter answers for every reel.
    YWindow window;
    // The spinner while an update on an independent stage runs (`UpdateShape`), so that the members above need not ask
    // the stage at every symbol; null otherwise.
    IndependentSpinner* updating = nullptr;
};

// Gives the reel library the members below, which draw an independent reel's symbols at their display cells on an
// independent stage and keep the earlier ones on other stages.
void InstallIndependentReel(Reel& reel);
// SymbolPositionAdjustments on a game with independent stages: the top segment, display reel and display segment of a
// segment of an independent reel; a stage of whole reels keeps its cells where they are.
WindowCell IndependentCellPosition(Reel& reel, int independentReel, int segment);

// What DrawSymbol does on an independent stage before it draws through independent_DrawSymbol: it finds the display cell of
// an independent reel's segment and clips the reel to that independent reel's cells.
DisplayCell PlaceOnDisplay(Reel& reel, int independentReel, int segment);
// The clip that PlaceOnDisplay gives the reel, for a drawer that knows the display cell of the independent reel's first
// segment (as the spinner's `updateCells` give it while NumbersDownEachReel holds).
void ClipToIndependentReel(Reel& reel, const IndependentSpinner& spinner, DisplayCell first);
// The same, for a drawer that holds the reel's `Ext<IndependentReel>()` and the active settings.
void ClipToIndependentReel(IndependentReel& earlier, const Settings& settings, const IndependentSpinner& spinner, DisplayCell first);
// Whether DrawSymbol keeps the pack's body, unwatched: a drawer of many cells may then place each with PlaceOnDisplay and
// draw it as independent_DrawSymbol would.
bool DrawsByDisplayCell(const Reel& reel);

// Draws the cells of a display reel in an update, each spun as a reel of its own, as the reel's Draw would one by one: while
// Draw, DrawSymbol and the numbering keep the library's and the pack's bodies and the drawer under the pack's is the bare
// standard one, the display reel's column is asked once and each symbol is drawn straight at its display cell.
class DisplayReelCells {
public:
    DisplayReelCells(Reel& reel, int displayReel);
    void Draw(SpinRecord& cell, Column& visible, Column& above, Column& below);

private:
    Reel& reel_;
    IndependentReel& earlier_;
    int displayReel_;
    Maybe<ColumnCells> cells_;
    // The pack's window getter, which answers the window of the cell placed last.
    bool placedWindow_ = false;
};

// The stop overlays' lists on an independent stage, by stage name: an entry for every cell.
using StopLists = std::map<std::string, List<int>, std::less<>>;
// The overlay's number of a display cell, both from 1: across the rows when the layout's text is exactly "TRUE", else down
// each reel as though every reel had the height of this one. On reels of unequal heights it is not the spinner's number.
int OverlayCellIndex(std::string_view rowMajor, int reel, int segment, int reelCount, int segmentCount);
// Every cell's entry 0 of the stage in play, in both stages' lists, numbered down each reel.
void ZeroCellStops(Game& game, StopLists& lists);

// ConvertInvolvedReelSeg on an independent stage: the cells of the awards that the host names by independent reel
// (ChangeToDisp) become display cells, once.
void ConvertIndependentAwardCells(ParseAwards& parse, ParseAwards::Awards& awards);

// Whether the stage in play spins its cells alone.
bool IsIndependentStage(Game& game);

}  // namespace rw
