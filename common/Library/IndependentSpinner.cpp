// The independent spinner of both generations: every cell of the window spins and lands as a reel of its own, on its own
// strip, with its own start delay; cells that can still complete a bonus play a numbered smart sound as they land, in
// landing order. No cell anticipates, waits for another or ducks the music.
#include "common/Library/IndependentSpinner.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

// A cell's state of every frame is compared as a view of a literal, whose length is known, so with no library call.
using namespace std::literals;

IndependentSpinner& IndependentSpinnerOf(Game& game) {
    return Require(game.IndependentSpinner.get(), "the independent spinner").As<IndependentSpinner>();
}

bool IsIndependentStage(Game& game) {
    return game.Utility().independent;
}

namespace {

// The stages whose cells spin alone: a game may mix them with stages of whole reels, which the pack leaves as they are.
List<std::string_view> IndependentStageNames(Game& game) {
    List<std::string_view> names;
    for (const std::string_view name : {"Main", "Bonus"}) {
        const Ref<StageUtility>& utility = name == "Main" ? game.MainUtility : game.BonusUtility;
        if (utility && utility->independent) names.push_back(name);
    }
    return names;
}

GameStage& StageNamed(Game& game, std::string_view name) {
    const Ref<GameStage>& stage = name == "Main" ? game.MainStage : game.BonusStage;
    return Require(stage.get(), Cat("the stage \"", name, "\""));
}

}  // namespace

int OverlayCellIndex(std::string_view rowMajor, int reel, int segment, int reelCount, int segmentCount) {
    return rowMajor == "TRUE" ? reel + (segment - 1) * reelCount : segment + (reel - 1) * segmentCount;
}

void ZeroCellStops(Game& game, StopLists& lists) {
    // The stage in play spins its cells alone; both lists get an entry for each of its cells.
    for (const std::string_view name : {"Main", "Bonus"}) {
        List<int>& stops = lists[std::string(name)];
        const int reels = game.Stage->GetReelCount();
        for (int reel = 1; reel <= reels; ++reel) {
            const int segments = game.Stage->GetSegmentCount(reel);
            for (int segment = 1; segment <= segments; ++segment) stops.Grow(OverlayCellIndex("", reel, segment, reels, segments)) = 0;
        }
    }
}

SpinRecord& CellRecord(Game& game, int reel, int segment) {
    const Ref<SpinRecord>* const record = game.SpinnerState.Find(reel);
    if (!record || !*record || !(*record)->cells.Has(segment))
        Fail("the independent spinner has no record for reel {} segment {}", reel, segment);
    return *(*record)->cells[segment];
}

const Grid<int>& IndependentStopsOf(Game&, const Act& act) {
    const IndependentAct* fields = act.FindExt<IndependentAct>();
    if (!fields || !fields->independentStops) Fail("the act has no independentStops");
    return *fields->independentStops;
}

double StartDelay(Game& game, int reel, int segment) {
    return game.LYT.Number(Cat("SPINNER.START_DELAY.REEL", reel)) +
           game.LYT.Number(Cat("SPINNER.INDEPENDENT_REELS.START_DELAY.SEGMENT", segment));
}

bool HasCellRecords(Game& game) {
    GameStage& stage = *game.Stage;
    if (game.SpinnerState.size() != stage.GetReelCount()) return false;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        if (game.SpinnerState[reel]->cells.size() != stage.GetSegmentCount(reel)) return false;
    return true;
}

namespace {

IndependentSpinner& Spinner(Game& game) {
    return IndependentSpinnerOf(game);
}

IndependentStart& StartOf(Game& game) {
    return Spinner(game).start();
}

SpinnerInit& InitOf(Game& game) {
    return *StartOf(game).Init;
}

// Each count is a question to the host, but during an update.
int ReelCount(IndependentSpinner& spinner) {
    const List<int>& shape = spinner.updateShape;
    return shape.empty() ? spinner.game.Stage->GetReelCount() : shape.size();
}

int SegmentCount(IndependentSpinner& spinner, int reel) {
    const List<int>& shape = spinner.updateShape;
    return shape.Has(reel) ? shape[reel] : spinner.game.Stage->GetSegmentCount(reel);
}

int ReelCount(Game& game) {
    return ReelCount(Spinner(game));
}

int SegmentCount(Game& game, int reel) {
    return SegmentCount(Spinner(game), reel);
}

bool RowMajor(Game& game) {
    return game.LYT.IsSet("SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR");
}

// The one-entry columns that a cell moves in, kept from frame to frame so that a frame allocates none.
struct CellColumnSpace {
    Column columns[3];
};

// The stage's matrices and lists are shaped like the window; a cell takes part in the motion as one-entry columns.
struct CellColumns {
    CellColumns(Game& game, int reel, int segment)
        : CellColumns(game.Utility().VisibleSymbols, game.Ext<CellColumnSpace>(), reel, segment) {}
    CellColumns(VisibleSymbolGrid& grid, CellColumnSpace& space, int reel, int segment)
        : CellColumns(Sized(grid, reel, segment), Sized(grid.Above, reel, segment), Sized(grid.Below, reel, segment), space, segment) {}
    // From a display reel's three columns, each holding the cell already.
    CellColumns(List<int>& visibleColumn, List<int>& aboveColumn, List<int>& belowColumn, CellColumnSpace& space, int segment)
        : visible(visibleColumn[segment]), above(aboveColumn[segment]), below(belowColumn[segment]), columns(space.columns) {
        columns[0].assign(1, visible);
        columns[1].assign(1, above);
        columns[2].assign(1, below);
    }
    // Writes the cell's symbols back after the motion moved them.
    void Store() {
        visible = columns[0][1];
        above = columns[1][1];
        below = columns[2][1];
    }
    // A reel's column of the matrix with at least `segments` entries, a short one carrying its last on.
    static List<int>& Sized(Grid<int>& grid, int reel, int segments) {
        List<int>& column = grid.Grow(reel);
        while (column.size() < segments) column.push_back(column.empty() ? 0 : column.back());
        return column;
    }
    static int& Entry(Grid<int>& grid, int reel, int segment) { return Sized(grid, reel, segment)[segment]; }
    int& visible;
    int& above;
    int& below;
    Column (&columns)[3];
};

// Numbering.

int GetIndependentReel(IndependentSpinner& self, int reel, int segment) {
    const int per = self.NumSegmentsPerIndReel;
    if (RowMajor(self.game)) return (segment - 1) / per * ReelCount(self) + reel;
    int before = 0;
    for (int earlier = 1; earlier < reel; ++earlier) before += SegmentCount(self, earlier) / per;
    return before + (segment - 1) / per + 1;
}

DisplayCell GetDispReelAndSegment(IndependentSpinner& self, int reel, int segment) {
    if (const DisplayCell* const first = self.updateCells.Find(reel)) return {first->reel, first->segment + segment - 1};
    const int per = self.NumSegmentsPerIndReel;
    const int reels = ReelCount(self);
    if (reel < 1) Fail("there is no independent reel {}", reel);
    if (RowMajor(self.game)) return {(reel - 1) % reels + 1, (reel - 1) / reels * per + segment};
    int sum = 0;
    for (int display = 1; display <= reels; ++display) {
        const int own = SegmentCount(self, display) / per;
        sum += own;
        if (sum >= reel) return {display, (reel - (sum - own) - 1) * per + segment};
    }
    Fail("there is no independent reel {}: the window has {}", reel, sum);
}

// The first cells of the independent reels that an update worked out last, with the window's shape, the segments per
// independent reel and the order that they follow from: every frame of a spin takes them again as they are.
struct FirstCells {
    List<int> shape;
    int per = 0;
    bool rowMajor = false;
    List<DisplayCell> cells;
};

}  // namespace

UpdateShape::UpdateShape(Game& game) : spinner_(IndependentSpinnerOf(game)), owner_(spinner_.updateShape.empty()) {
    if (!owner_) return;
    if (IsIndependentStage(game)) game.Reel->Ext<IndependentReel>().updating = &spinner_;
    GameStage& stage = *game.Stage;
    for (int reel = 1, reels = stage.GetReelCount(); reel <= reels; ++reel) spinner_.updateShape.push_back(stage.GetSegmentCount(reel));
    // The first cells of the independent reels in the order of their numbers, as the numbering above gives them.
    const List<int>& shape = spinner_.updateShape;
    const int per = spinner_.NumSegmentsPerIndReel;
    const bool rowMajor = RowMajor(game);
    FirstCells& first = game.Ext<FirstCells>();
    if (first.shape != shape || first.per != per || first.rowMajor != rowMajor) {
        first.shape = shape, first.per = per, first.rowMajor = rowMajor;
        List<DisplayCell>& cells = first.cells;
        cells.clear();
        if (rowMajor) {
            const int rows = shape.empty() ? 0 : *std::max_element(shape.begin(), shape.end()) / per;
            for (int row = 0; row < rows; ++row)
                for (int reel = 1; reel <= shape.size(); ++reel) cells.push_back({reel, row * per + 1});
        } else {
            for (int reel = 1; reel <= shape.size(); ++reel)
                for (int segment = 1; segment <= shape[reel] / per * per; segment += per) cells.push_back({reel, segment});
        }
    }
    spinner_.updateCells = first.cells;
}

UpdateShape::~UpdateShape() {
    if (!owner_) return;
    spinner_.game.Reel->Ext<IndependentReel>().updating = nullptr;
    spinner_.updateShape.clear();
    spinner_.updateCells.clear();
}

namespace {

// Init of Start.

void CellLanded(SpinRecord& self);

void InitSpinnerState(SpinnerInit& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = Spinner(game);
    const double speed = StartOf(game).GetSpeed();
    const bool bounce = game.LYT.IsSet("SPINNER.START_BOUNCE");
    const int reels = ReelCount(game);
    const double lastDelay = StartDelay(game, reels, SegmentCount(game, reels));
    spinner.advanceCount = game.SpinnerConfig->CalculateAdvanceCount(game.LYT.Number("SPINNER.DURATION"), -lastDelay, speed, bounce);

    MakeCellSpinRecords(
        game, reels, [&](int reel) { return SegmentCount(game, reel); },
        [&](int reel, int segment) { return spinner.GetIndependentReel(reel, segment); }, speed, bounce);
    if (spinner.rebuiltCellsRest)
        for (const Ref<SpinRecord>& column : game.SpinnerState)
            for (const Ref<SpinRecord>& cell : column->cells) cell->state = "Done";
    self.OnSpinDone(reels);
    // A layer's own landing step; the pack's cells land in their end-of-spin step alone.
    self.OnReelLand(reels);
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> column = self.game.SpinnerState.ValueOr(reel))
            for (const Ref<SpinRecord>& cell : column->cells) cell->OnSpinDone = CellLanded;
}

// The rows next to each cell come from a strip: below it the strip's first symbol, above it the second. The strips are
// taken down each reel whatever the layout's numbering, so that across the rows a cell starts beside another cell's strip
// until its first advances bring its own.
void InitVisibleSymbols(SpinnerInit& self) {
    Game& game = self.game;
    for (const std::string_view name : IndependentStageNames(game)) {
        GameStage& stage = StageNamed(game, name);
        VisibleSymbolGrid& grid = game.Utility(name).VisibleSymbols;
        int strip = 0;
        for (int reel = 1; reel <= grid.size(); ++reel)
            for (int segment = 1; segment <= grid[reel].size(); ++segment) {
                ++strip;
                CellColumns::Entry(grid.Below, reel, segment) = stage.GetSymbolFromReel(strip, 1);
                CellColumns::Entry(grid.Above, reel, segment) = stage.GetSymbolFromReel(strip, 2);
            }
    }
}

void InitAnticipationHandler(SpinnerInit& self) {
    Game& game = self.game;
    game.AnticipationHandler = game.Make<AnticipationHandler>();
    AnticipationHandler& record = *game.AnticipationHandler;
    record.threshold = game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD");
    record.speed = game.LYT.Number("SPINNER.ANTICIPATION.SYMBOL.SPEED");
    record.length = game.LYT.Number("SOUND.ANTICIPATION_LENGTH");
    record.symbol = game.Stage->GetBonusSymbol();
    record.advance = game.SpinnerConfig->CalculateAdvanceCount(record.length, 0, record.speed, false);
    // Read as a text: the typed layout would make "01110" a number.
    for (const char digit : LayoutScenes(game).GetSceneString("SPINNER.INDEPENDENT_REELS.SMART_SOUNDS", "SYMBOL_BY_REEL"))
        record.symbolByReel.push_back(std::string(1, digit));
}

// The records and the rows beside the cells, on an independent stage: the first Start or Seek, and a layout refresh.
void Initialise(Game& game) {
    if (!IsIndependentStage(game)) return;
    SpinnerInit& init = InitOf(game);
    init.SpinnerState();
    init.VisibleSymbols();
    init.AnticipationHandler();
}

void InitialiseOnFirstCall(Object& self) {
    Initialise(self.game);
}

// Start.

// Entry a of n is what the cell pulls at its a-th advance, so that after n it shows the target, with the strip's
// position before it above and the one after it below.
List<int> AdvanceStrip(Game& game, const SpinRecord& cell) {
    const int count = cell.currentAdvanceCount;
    const int stops = game.Stage->GetStopCount(cell.reelIndex);
    if (stops < 1) Fail("independent reel {} has no strip", cell.reelIndex);
    List<int> strip;
    for (int entry = 1; entry <= count; ++entry) {
        const int position = cell.direction == "Up" ? cell.targetStop - count + entry + 1 : cell.targetStop + count - entry - 1;
        strip.push_back(game.Stage->GetSymbolFromReel(cell.reelIndex, Modulo(position, stops) + 1));
    }
    return strip;
}

void SpinnerStart(IndependentStart& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = Spinner(game);
    // Another spinner of the game may have rebuilt the shared records since, and the anticipation record with them.
    if (!HasCellRecords(game)) {
        InitOf(game).SpinnerState();
        InitOf(game).AnticipationHandler();
    }
    const double now = game.Now();
    const double speed = self.GetSpeed();
    for (int reel = 1; reel <= ReelCount(game); ++reel)
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment) {
            SpinRecord& cell = CellRecord(game, reel, segment);
            cell.currentAdvanceCount = spinner.advanceCount + cell.stopDelay;
            cell.segCount = 1;
            if (!spinner.targetStops.Has(reel) || !spinner.targetStops[reel].Has(segment))
                Fail("the independent stops have no stop for reel {} segment {}", reel, segment);
            cell.targetStop = spinner.targetStops[reel][segment];
            cell.smartReel = false;
            cell.advanceReelStrip = AdvanceStrip(game, cell);
            const std::map<int, int>* const map =
                spinner.replacementData && spinner.replacementData->Has(reel) ? (*spinner.replacementData)[reel].Find(segment) : nullptr;
            cell.replacementData = map ? std::optional(*map) : std::nullopt;
            cell.state = "BuckUp";
            game.Event->Trigger("ReelSpinnerBuckUp", reel);
            cell.advances = 0;
            cell.splineIndex = 1;
            cell.lastUpdateTime = now;
            cell.slammed = cell.dontStop = cell.anticipating = false;
            cell.splineTime = StartDelay(game, reel, segment);
            cell.speed = speed;
        }
    spinner.runningBonusCount = 0;
    game.Event->Trigger("ReelSpinnerStart");
}

void AnticipationHandlerStart(IndependentStart& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = Spinner(game);
    AnticipationHandler& record = *game.AnticipationHandler;
    GameStage& stage = *game.Stage;
    const int act = game.Utility().CurrentAct;
    int cells = 0;
    for (int reel = 1; reel <= ReelCount(game); ++reel) cells += SegmentCount(game, reel);
    record.ReelPicture.clear();
    record.smartSound.clear();
    record.antiTrigger.clear();
    for (int k = 1; k <= cells; ++k) {
        record.ReelPicture.push_back({});
        record.smartSound.push_back(false);
        record.antiTrigger.push_back(false);
    }
    for (int reel = 1; reel <= ReelCount(game); ++reel)
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment) {
            int symbol = stage.GetReelPicture(act, reel, segment);
            const SpinRecord& cell = CellRecord(game, reel, segment);
            if (cell.replacementData)
                if (const auto found = cell.replacementData->find(symbol); found != cell.replacementData->end()) symbol = found->second;
            record.ReelPicture[spinner.GetIndependentReel(reel, segment)] = {symbol};
        }
}

// The act's replacement maps by independent reel, as the cells' matrix.
std::optional<Grid<std::map<int, int>>> CellMaps(Game& game, const ReplacementMaps* maps) {
    if (!maps) return std::nullopt;
    IndependentSpinner& spinner = Spinner(game);
    Grid<std::map<int, int>> cells;
    for (int reel = 1; reel <= ReelCount(game); ++reel) {
        List<std::map<int, int>>& column = cells.push_back({});
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment)
            column.push_back(maps->ValueOr(spinner.GetIndependentReel(reel, segment)));
    }
    return cells;
}

// The host sends each cell's stop twice, in the act's stops by independent reel and in its grid: an answer in which they
// differ has no one picture, and the cell would land where the evaluation did not look. The grid is the host's, a stop for
// each of its cells, so it is numbered a cell to a reel whatever the spinner's reels span (a family's two-cell reels).
void CheckCellStops(Game& game, const Act& act, const Grid<int>& cells) {
    const bool rowMajor = RowMajor(game);
    int strip = 0;
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            strip = rowMajor ? (segment - 1) * cells.size() + reel : strip + 1;
            if (act.stops.Has(strip) && act.stops[strip] != cells[reel][segment])
                Fail("act {} stops independent reel {} at {} but its independentStops put it at {}", game.Utility().CurrentAct, strip,
                     act.stops[strip], cells[reel][segment]);
        }
}

void Start(IndependentStart& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = Spinner(game);
    const Act& act = game.CurrentAct();
    CheckCellStops(game, act, IndependentStopsOf(game, act));
    spinner.targetStops = IndependentStopsOf(game, act);
    spinner.replacementData = CellMaps(game, act.replacement ? &act.replacement->reels : nullptr);
    self.SpinnerStart();
    self.AnticipationHandlerStart();
    game.IntelliSymbols->Ext<IndependentIntelliSymbols>().ProcessByIndependentSymbol(*game.AnticipationHandler);
}

// A replay puts every cell back, silently but for the stop sounds: no cell is chosen for a smart sound.
void Seek(SpinnerSeek& self, const List<int>& stops, const ReplacementMaps* replacement) {
    Game& game = self.game;
    IndependentSpinner& spinner = Spinner(game);
    Grid<int> cells;
    for (int reel = 1; reel <= ReelCount(game); ++reel) {
        List<int>& column = cells.push_back({});
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment) {
            const int strip = spinner.GetIndependentReel(reel, segment);
            if (!stops.Has(strip)) Fail("the stops to seek have no stop for independent reel {}", strip);
            column.push_back(stops[strip]);
        }
    }
    spinner.targetStops = std::move(cells);
    spinner.replacementData = CellMaps(game, replacement);
    spinner.start().SpinnerStart();
    spinner.start().AnticipationHandlerStart();
}

// A refresh rebuilds the records only while every cell rests; otherwise the update does it when the spin is over.
void Refresh(Game& game, const EventArgs&) {
    if (!IsIndependentStage(game)) return;
    for (const Ref<SpinRecord>& column : game.SpinnerState)
        for (const Ref<SpinRecord>& cell : column->cells)
            if (cell->state != "Done") {
                Spinner(game).RefreshLayout = true;
                return;
            }
    Initialise(game);
}

// Update.

bool Update(IndependentUpdate& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = Spinner(game);
    StageUtility& utility = game.Utility();
    utility.timer = game.Now();
    CellColumnSpace& space = game.Ext<CellColumnSpace>();
    bool finished = true;
    {
        // The shape that the update learns holds for its symbols, not for a refresh of the layout after them.
        const UpdateShape shape(game);
        VisibleSymbolGrid& grid = utility.VisibleSymbols;
        for (int reel = 1, reels = ReelCount(game); reel <= reels; ++reel) {
            const int segments = SegmentCount(game, reel);
            // The grid has its reels from the spinner's setup, so these stay put through the reel's cells.
            List<int>& visibleColumn = CellColumns::Sized(grid, reel, segments);
            List<int>& aboveColumn = CellColumns::Sized(grid.Above, reel, segments);
            List<int>& belowColumn = CellColumns::Sized(grid.Below, reel, segments);
            DisplayReelCells drawn(*game.Reel, reel);
            for (int segment = 1; segment <= segments; ++segment) {
                SpinRecord& cell = CellRecord(game, reel, segment);
                CellColumns cells(visibleColumn, aboveColumn, belowColumn, space, segment);
                auto& [visible, above, below] = cells.columns;
                if (cell.state != "Done"sv) {
                    const bool leftAlone = game.Reel->Spin(cell, visible, above, below, game.AnticipationHandler.get());
                    if (!leftAlone || spinner.disabledCellsHold) finished = false;
                    cells.Store();
                }
                drawn.Draw(cell, visible, above, below);
                if (cell.smartReel) self.DrawSmartAnimation(cell.reelIndex);
            }
        }
    }
    if (finished && std::exchange(spinner.RefreshLayout, false)) Initialise(game);
    return finished;
}

// Slam.

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    for (int reel = 1; reel <= ReelCount(game); ++reel)
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment) {
            SpinRecord& record = CellRecord(game, reel, segment);
            // A record that no start has set off since it was built has no strip to bring a symbol from.
            if (record.advanceReelStrip.empty()) continue;
            CellColumns cells(game, reel, segment);
            auto& [visible, above, below] = cells.columns;
            (*game.Reel->Slam)(record, visible, above, below);
            cells.Store();
        }
    game.Stage->StopSound("Anticipation");
}

// Landing.

void CellLanded(SpinRecord& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = Spinner(game);
    const DisplayCell cell = spinner.GetDispReelAndSegment(self.reelIndex, 1);
    const int reels = ReelCount(game);
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (cell.reel - 1) / (reels - 1) : 0;
    // A cell without a stop sound lands silently.
    if (const std::string sound = spinner.GetReelStopSound(cell.reel, cell.segment); !sound.empty())
        game.Stage->PlaySound(sound, PanText(game, pan));
    if (!game.AnticipationHandler->smartSound.ValueOr(self.reelIndex)) return;
    ++spinner.runningBonusCount;
    game.Stage->PlaySound(spinner.GetSmartSound(cell.reel, cell.segment));
    self.smartReel = true;
}

// Numbered by the smart cells landed so far, whichever cell asks.
std::string GetSmartSound(IndependentSpinner& self, int, int) {
    return Cat("BonusStop", self.runningBonusCount);
}

bool SmartSoundPlaying(IndependentSpinner& self, int numReels) {
    Game& game = self.game;
    for (int reel = 1; reel <= numReels; ++reel)
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment)
            if (game.Stage->IsSoundPlaying(self.GetSmartSound(reel, segment))) return true;
    return false;
}

double LayoutSpeed(IndependentStart& self) {
    return self.game.LYT.Number("SPINNER.SPEED");
}

}  // namespace

void MakeIndependentSpinner(Game& game) {
    const Ref<IndependentSpinner> made = game.Make<IndependentSpinner>();
    game.IndependentSpinner = made;
    IndependentSpinner& spinner = *made;
    spinner.GetIndependentReel = GetIndependentReel;
    spinner.GetDispReelAndSegment = GetDispReelAndSegment;
    spinner.GetReelStopSound = ReelStopOfReel;
    spinner.GetSmartSound = GetSmartSound;
    spinner.SmartSoundPlaying = SmartSoundPlaying;

    const Ref<IndependentStart> start = game.Make<IndependentStart>();
    start->exec = Start;
    start->OnFirstCall = InitialiseOnFirstCall;
    start->SpinnerStart = SpinnerStart;
    start->AnticipationHandlerStart = AnticipationHandlerStart;
    start->Refresh = Refresh;
    start->GetSpeed = LayoutSpeed;
    start->Init = game.Make<SpinnerInit>();
    start->Init->SpinnerState = InitSpinnerState;
    start->Init->VisibleSymbols = InitVisibleSymbols;
    start->Init->AnticipationHandler = InitAnticipationHandler;
    start->Init->OnSpinDone = InstallSpinDone;
    spinner.Start = start;

    const Ref<SpinnerSeek> seek = game.Make<SpinnerSeek>();
    seek->exec = Seek;
    seek->OnFirstCall = InitialiseOnFirstCall;
    spinner.Seek = seek;

    const Ref<IndependentUpdate> update = game.Make<IndependentUpdate>();
    update->exec = Update;
    spinner.Update = update;

    const Ref<SpinnerStep> slam = game.Make<SpinnerStep>();
    slam->exec = Slam;
    spinner.Slam = slam;

    // The standard spinner's module has registered the shared handlers of these events already: once is enough.
    NewSpinnerEvents(game);
    game.Event->Register("RefreshLayout", start->Refresh);
}

namespace {

// The stop sounds' pan texts, each with the pan that it was made from: the cells land at the same few pans spin after spin.
struct PanTexts {
    std::vector<std::pair<double, std::string>> kept;
};

}  // namespace

const std::string& PanText(Game& game, double pan) {
    std::vector<std::pair<double, std::string>>& kept = game.Ext<PanTexts>().kept;
    // Bit for bit, so that a negative zero keeps a text of its own.
    for (const auto& [number, text] : kept)
        if (std::bit_cast<std::uint64_t>(number) == std::bit_cast<std::uint64_t>(pan)) return text;
    return kept.emplace_back(pan, Cat("pan=", NumberText(pan))).second;
}

bool NumbersDownEachReel(const IndependentSpinner& spinner) {
    return spinner.GetDispReelAndSegment.IsPlain(&GetDispReelAndSegment);
}

std::string ReelStopOfReel(IndependentSpinner&, int reel, int) {
    return Cat("ReelStop", reel);
}

void MakeCellSpinRecords(Game& game, int reels, const std::function<int(int reel)>& cells,
                         const std::function<int(int reel, int cell)>& numbering, double speed, bool bounce) {
    const int advanceCount = IndependentSpinnerOf(game).advanceCount;
    game.SpinnerState.clear();
    for (int reel = 1; reel <= reels; ++reel) {
        SpinRecord& column = *game.SpinnerState.push_back(game.Make<SpinRecord>());
        column.reelIndex = reel;
        column.segCount = cells(reel);
        for (int index = 1; index <= column.segCount; ++index) {
            SpinRecord& cell = *column.cells.push_back(game.Make<SpinRecord>());
            cell.reelIndex = numbering(reel, index);
            cell.direction = ReelDirection(game, reel, true);
            cell.stopDelay = game.LYT.Int(Cat("SPINNER.STOP_DELAY_COUNT.REEL", reel));
            cell.currentAdvanceCount = advanceCount + cell.stopDelay;
            cell.segCount = 1;
            cell.splineTime = StartDelay(game, reel, index);
            cell.speed = speed;
            cell.state = bounce ? "BuckUp" : "Advance";
        }
    }
}

void ConvertIndependentAwardCells(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    for (host::Award& award : awards) {
        IndependentAward* const mark = award.FindExt<IndependentAward>();
        if (!mark || !mark->ChangeToDisp) continue;
        for (host::Cell& cell : award.involved) {
            const DisplayCell shown = spinner.GetDispReelAndSegment(cell.reel + 1, cell.segment + 1);
            cell = {shown.reel - 1, shown.segment - 1};
        }
        // The list now names display cells: a second parse of the act must leave it.
        mark->ChangeToDisp = false;
    }
}

}  // namespace rw
