// The in-a-row progression: the reveal path, the act's cells laid on it, the runs along it that reach the trigger length, the
// upgraded cells and the win boxes and banners drawn over them.
#include "features/INAROWBONUS/InARowBonus.h"

#include "common/Library/Debug.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "host/Host.h"

namespace rw {

InARowProgression& InARowOf(Game& game) {
    return game.Ext<InARowProgression>();
}

double InARowConfig(Game& game, std::string_view key) {
    return game.LYT.Number(Cat("FEATURE.INAROWBONUS_CONFIG.", key));
}

int InARowReels(Game& game) {
    return game.Settings2->reel.size();
}

// The height of reel 1 stands for all reels, so the path and the grids built from it are
// rectangular.
int InARowSegments(Game& game) {
    return game.Settings2->reel.empty() ? 0 : game.Settings2->reel[1].size();
}

// Moves one cell along a path that snakes down the grid. Stepping off either side stays on the
// edge reel, goes one segment down and turns round. With 5 reels and 3 segments, reel 1 segment 1
// moving by -1 leads to reel 1 segment 2 moving by +1, and reel 5 segment 2 moving by +1 leads to
// reel 5 segment 3 moving by -1.
std::optional<PathStep> DoIncrement(Game& game, int reel, int segment, int increment) {
    const int reels = InARowReels(game);
    reel += increment;
    if (reel == 0 || reel == reels + 1) {
        reel = reel == 0 ? 1 : reels;
        increment = -increment;
        ++segment;
    }
    // Past the last segment the path ends, which both the path builder and the bonus spin take as
    // their stop.
    if (segment > InARowSegments(game)) return std::nullopt;
    return PathStep{.reel = reel, .segment = segment, .increment = increment};
}

namespace {

// The path's cells in order, from the top cell of the last reel.
std::vector<PathStep> Path(Game& game) {
    std::vector<PathStep> path;
    // The loop stores its first step before any bound is tested, so an empty grid must be caught
    // here.
    if (InARowReels(game) == 0 || InARowSegments(game) == 0) return path;
    std::optional<PathStep> step = PathStep{.reel = InARowReels(game), .segment = 1, .increment = -1};
    for (; step; step = DoIncrement(game, step->reel, step->segment, step->increment)) path.push_back(*step);
    return path;
}

Grid<bool> Cleared(Game& game) {
    Grid<bool> grid;
    for (int reel = 1; reel <= InARowReels(game); ++reel) grid.push_back({}).assign(InARowSegments(game), false);
    return grid;
}

void Mark(Game& game, const InARowCell& cell) {
    InARowProgression& progression = InARowOf(game);
    // Marks add up over the runs of one act; SetSymbolMatrix clears them before the next act's
    // runs are found.
    if (progression.TriggerLocations.empty()) progression.TriggerLocations = Cleared(game);
    progression.TriggerLocations[cell.reel][cell.segment] = true;
}

// Makes one bundle for each length from the trigger length up to the full run. With 3 needed, a
// run of 5 gives bundles of its first 3, 4 and 5 cells. The second and third have popPrevious set,
// as each extends the one before it, and cells 3, 4 and 5 of the run are marked.
void CloseRun(Game& game, const List<InARowCell>& run) {
    InARowProgression& progression = InARowOf(game);
    const int needed = static_cast<int>(InARowConfig(game, "NUMBER_IN_A_ROW_TO_TRIGGER"));
    if (run.empty() || run.size() < needed) return;
    // Lengths start at 1 or more because run counts from 1 and run[length] is read below.
    for (int length = std::max(needed, 1); length <= run.size(); ++length) {
        InARowBundle& bundle = progression.Bundles.push_back({});
        for (int position = 1; position <= length; ++position) bundle.cells.push_back(run[position]);
        bundle.popPrevious = length > needed;
        // The cell that completes this length is marked, so the reveal pauses there and not at the
        // start of the run.
        Mark(game, run[length]);
    }
    if (progression.DebugHelp) game.Print("In A Row Progression: Found a [{}] In a row Bundle with type: {}", run.size(), run[1].index);
}

std::string SymbolName(Game& game, int symbol) {
    return game.BonusStage ? game.BonusStage->GetSymbolName(symbol) : game.Stage->GetSymbolName(symbol);
}

// The bonus stage's cells, sized to the reels where the host has given none yet.
void EnsureVisible(Game& game) {
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    // Only the first reel's height is compared. When the size fits, the present symbols are kept;
    // otherwise all cells become 0 and the attributes are set up anew.
    if (visible.size() == InARowReels(game) && !visible.empty() && visible[1].size() == InARowSegments(game)) return;
    visible.clear();
    for (int reel = 1; reel <= InARowReels(game); ++reel) visible.push_back({}).assign(InARowSegments(game), 0);
    game.VisibleSymbolAttr->Init();
}

// The win box of a cell between its neighbours in the bundle.
std::optional<std::string> WinboxMovie(const InARowCell* previous, const InARowCell& cell, const InARowCell* next) {
    // The path never goes up, so a neighbour on the same reel is above when it is the previous
    // cell and below when it is the next.
    const bool prevAbove = previous && previous->reel == cell.reel, nextBelow = next && next->reel == cell.reel;
    const bool prevRight = previous && previous->reel > cell.reel, nextRight = next && next->reel > cell.reel;
    const bool leftEdge = cell.reel == 1;
    if (previous && next) {
        // A turn happens only at the first or last reel, so the edge picks the corner's side. For
        // the cells (2,1), (1,1), (1,2), (2,2), given as reel and segment, the boxes are Right,
        // UpperLeft, LowerLeft and Right.
        if (prevAbove) return leftEdge ? "LowerLeft" : "LowerRight";
        if (nextBelow) return leftEdge ? "UpperLeft" : "UpperRight";
        return "Cruiser";
    }
    if (next) return nextBelow ? "Upper" : nextRight ? "Left" : "Right";
    if (previous) return prevAbove ? "Lower" : prevRight ? "Left" : "Right";
    // A bundle of one cell has no neighbours and gets no box.
    return std::nullopt;
}

// Must list each name WinboxMovie can return, since RewindWinboxes goes through this list alone.
constexpr std::string_view WinboxMovies[] = {"LowerRight", "LowerLeft", "UpperRight", "UpperLeft", "Right",
                                             "Left",       "Upper",     "Lower",      "Cruiser"};

// The bonus animate state runs between its start and end events.
void InBonusAnimate(Game& game, const EventArgs& event) {
    // Serves both registered events: the start sets the flag, and the end, having another name,
    // clears it.
    InARowOf(game).inBonusAnimate = event.name == "Bonusanimate:Start";
}

}  // namespace

// The result refers to the act's own data and is not a copy.
const Grid<List<int>>& ReplacementOf(Game& game) {
    const InARowAct* const fields = game.CurrentAct().FindExt<InARowAct>();
    if (!fields || !fields->replacement)
        Fail("act {} of the {} stage has no \"replacement\", which the in-a-row bonus reveals", game.Utility().CurrentAct,
             game.StageName());
    return *fields->replacement;
}

// Lays the act's cells along the reveal path, so that reading the replacement in order gives the
// order of the reveals. It also wipes the old trigger marks, which PopulateBundles then sets
// afresh.
void SetSymbolMatrix(Game& game, const Grid<List<int>>& replacement) {
    InARowProgression& progression = InARowOf(game);
    const std::vector<PathStep> path = Path(game);
    ClearFinalMatrix(game);
    progression.TriggerLocations = Cleared(game);
    std::size_t read = 0;
    // The replacement's indices are a reading order, not a place on screen. With 5 reels of 3
    // segments, replacement[1] fills reels 5, 4 and 3 of segment 1, and replacement[2][3], the
    // sixth value, lands on reel 1 segment 2.
    for (int reel = 1; reel <= replacement.size(); ++reel)
        for (int segment = 1; segment <= replacement[reel].size(); ++segment) {
            const List<int>& value = replacement[reel][segment];
            if (value.empty())
                Fail("the \"replacement\" of act {} has no symbol at reel {} segment {}", game.Utility().CurrentAct, reel, segment);
            // Tested before path[read] is used, so a surplus cell is reported instead of read past
            // the end.
            if (read >= path.size()) Fail("the \"replacement\" of act {} has more cells than the reels", game.Utility().CurrentAct);
            progression.FinalSymbolMatrix[path[read].reel][path[read].segment] = value[1];
            ++read;
        }
    // Too few cells would leave zeros in the matrix, which would then be taken for symbols.
    if (read < path.size())
        Fail("the \"replacement\" of act {} has {} cells, where the reels have {}", game.Utility().CurrentAct, read, path.size());
}

// Needs the matrix and the cleared marks of SetSymbolMatrix, so it runs after it. It walks the
// path and closes a run whenever the symbol changes; as the path snakes, a run may carry on round
// an edge into the next segment.
void PopulateBundles(Game& game) {
    InARowProgression& progression = InARowOf(game);
    progression.Bundles.clear();
    // Counted once and kept until Load resets the progression.
    if (!progression.TotalSymbols) {
        int total = 0;
        for (int reel = 1; reel <= InARowReels(game); ++reel) total += game.Settings2->reel[reel].size();
        progression.TotalSymbols = total;
    }
    List<InARowCell> run;
    int visited = 0;
    for (const PathStep& step : Path(game)) {
        const InARowCell cell{.reel = step.reel, .segment = step.segment, .index = progression.FinalSymbolMatrix[step.reel][step.segment]};
        // Comparing with the first cell is enough, as all cells of a run share one symbol. For 4,
        // 4, 4, 7 the run of three is closed on reaching the 7, which then starts the next run.
        if (!run.empty() && cell.index != run[1].index) {
            CloseRun(game, run);
            run.clear();
        }
        run.push_back(cell);
        if (progression.DebugHelpVerbose)
            game.Print("In A Row Progression: [{}][{}] is {}, run of {}", cell.reel, cell.segment, cell.index, run.size());
        if (++visited == *progression.TotalSymbols) break;
    }
    // The last run has no differing cell after it to close it.
    CloseRun(game, run);
}

// Covers every cell with the hidden symbol and drops the win boxes shown so far. Bundles, trigger
// marks and the final matrix are left alone; the spin start rebuilds them right after this.
void Reset(Game& game) {
    InARowProgression& progression = InARowOf(game);
    // The symbol is looked up on first use only; a negative index means there is none, and the
    // bonus can't go on without it.
    if (!progression.HiddenStatic) {
        const int hidden = Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex("Bonus", "HiddenStatic", 0);
        if (hidden < 0) Fail("the bonus stage has no symbol with the attribute \"HiddenStatic\" to cover the in-a-row cells");
        progression.HiddenStatic = hidden;
    }
    // The loops below index each reel and segment, so the grid must have its full size first.
    EnsureVisible(game);
    StageUtility& utility = game.Utility();
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    const std::string name = SymbolName(game, *progression.HiddenStatic);
    for (int reel = 1; reel <= InARowReels(game); ++reel)
        for (int segment = 1; segment <= InARowSegments(game); ++segment) {
            utility.VisibleSymbols[reel][segment] = *progression.HiddenStatic;
            SymbolCell& cell = cells[reel][segment];
            cell.index = *progression.HiddenStatic;
            cell.name = name;
            // Without this a cell upgraded in the last spin would keep its flag under the new
            // symbol.
            cell.Ext<InARowCellFlag>().upgraded = false;
        }
    game.VisibleSymbolAttr->UpdateAll();
    progression.WinboxBundles.clear();
    progression.CurrentBundle = 0;
}

void ClearFinalMatrix(Game& game) {
    InARowProgression& progression = InARowOf(game);
    progression.FinalSymbolMatrix.clear();
    for (int reel = 1; reel <= InARowReels(game); ++reel) progression.FinalSymbolMatrix.push_back({}).assign(InARowSegments(game), 0);
}

// Uncovers one cell by copying its final symbol into both the visible grid and the cell's
// attributes, which have to agree. The final matrix must have been filled before.
void UpdateSymbol(Game& game, int reel, int segment) {
    StageUtility& utility = game.Utility();
    const int symbol = InARowOf(game).FinalSymbolMatrix[reel][segment];
    utility.VisibleSymbols[reel][segment] = symbol;
    SymbolCell& cell = utility.SymbolAttr()[reel][segment];
    cell.index = symbol;
    cell.name = SymbolName(game, symbol);
    game.VisibleSymbolAttr->UpdateSymbol(reel, segment);
}

void UpgradeSymbol(Game& game, int reel, int segment) {
    SymbolCell& cell = game.Utility().SymbolAttr()[reel][segment];
    // The name is built from the final matrix and not from the cell's present name, so upgrading a
    // cell again does not add the suffix twice. A symbol named "Gem" becomes "GemInARow", while
    // the cell's index stays the same.
    cell.name = Cat(SymbolName(game, InARowOf(game).FinalSymbolMatrix[reel][segment]), "InARow");
    cell.Ext<InARowCellFlag>().upgraded = true;
}

// Bundles already worked out are skipped, so this can be called again after more have been added.
void CalculateWinBoxes(Game& game) {
    for (InARowBundle& bundle : InARowOf(game).WinboxBundles)
        if (!bundle.WinboxCalculated) SetupWinboxForBundle(game, bundle);
}

void SetupWinboxForBundle(Game& game, InARowBundle& bundle) {
    List<InARowCell>& cells = bundle.cells;
    for (int position = 1; position <= cells.size(); ++position) {
        InARowCell& cell = cells[position];
        // These point into the bundle's own list, which must not grow or shrink during the loop.
        const InARowCell* const previous = position > 1 ? &cells[position - 1] : nullptr;
        const InARowCell* const next = position < cells.size() ? &cells[position + 1] : nullptr;
        if (const std::optional<std::string> movie = WinboxMovie(previous, cell, next))
            cell.Movie = *movie;
        else
            game.Print(" <!> InARowProgression.SetupWinboxForBundle Failed to calculate a proper movie for [{}][{}] !!", cell.reel,
                       cell.segment);
    }
    bundle.WinboxCalculated = true;
}

// The box movies are shared by name among all bundles, so a rewind here affects every box on
// screen.
void RewindWinboxes(Game& game) {
    for (const std::string_view movie : WinboxMovies) SymbolSurface(game).RewindMovie(movie);
}

void DrawWinBoxes(Game& game) {
    const int layer = game.Layer("SymbolStatic");
    for (const InARowBundle& bundle : InARowOf(game).WinboxBundles)
        for (const InARowCell& cell : bundle.cells) {
            // A cell for which no box was found has an empty name and is left out.
            if (cell.Movie.empty()) continue;
            // A movie for which Animate returns false is rewound, so that the box can play again
            // in later frames.
            if (!game.Symbol->Animate(cell.reel, cell.segment, cell.Movie, false, layer, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt))
                SymbolSurface(game).RewindMovie(cell.Movie);
        }
}

// Prints the bundle's length on each of its cells, so a bundle of 4 shows a 4 on all four.
void DrawRowBanners(Game& game) {
    InARowProgression& progression = InARowOf(game);
    if (progression.WinboxBundles.empty()) return;
    StageUtility& utility = game.Utility();
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    const int layer = game.Layer("SymbolStatic");
    host::Scenes& scenes = LayoutScenes(game);
    const double offsetX = scenes.GetSceneWidth("IN_A_ROW_FONT.BANNER_OFFSET", "X");
    const double offsetY = scenes.GetSceneHeight("IN_A_ROW_FONT.BANNER_OFFSET", "Y");
    for (const InARowBundle& bundle : progression.WinboxBundles)
        for (const InARowCell& cell : bundle.cells) {
            // The animate matrix may lack this reel or segment, so both are tested before the
            // value is read.
            const bool animating = progression.inBonusAnimate && utility.AnimateMatrix.Has(cell.reel) &&
                                   utility.AnimateMatrix[cell.reel].Has(cell.segment) && utility.AnimateMatrix[cell.reel][cell.segment];
            // Cells that are winning or being animated get no banner.
            if (cells[cell.reel][cell.segment].winningSymbol || animating) continue;
            game.Symbol->AnimateStatic(cell.reel, cell.segment, "InARowBanner", false, layer, 1, 1, std::nullopt, std::nullopt);
            const CellPoint& point = game.Settings2->reel[cell.reel][cell.segment];
            game.Stage->DrawString("InARowFont", Cat(bundle.cells.size()), point.x + offsetX, point.y + offsetY, layer, Align::Right, {}, 1,
                                   1);
        }
}

// A cell outside the marks, or one asked about while there are no marks at all, is simply no
// trigger.
bool IsTriggerCell(Game& game, int reel, int segment) {
    const Grid<bool>& marks = InARowOf(game).TriggerLocations;
    return marks.Has(reel) && marks[reel].Has(segment) && marks[reel][segment];
}

// Replaces a bonus state by one that extends it. The body finds the earlier state through Parent
// with the same id, so the id here and the one in the body must match.
void ExtendWithWinBoxes(Game& game, std::string_view name, std::string_view id, const BodyOf<&State::exec>& body) {
    const Ref<State> earlier = game.BonusStates.Find(name);
    if (!earlier) Fail("the bonus stage has no \"{}\" state for the in-a-row win boxes", name);
    const Ref<State> state = extendWithId(name, earlier, id);
    state->exec = body;
    game.BonusStates[name] = state;
}

// The next state is an argument, so the earlier state's frame has already run when this is
// entered, and the boxes and banners are drawn after it.
Ref<State> DrawnWithWinBoxes(State& self, Ref<State> next) {
    DrawWinBoxes(self.game);
    DrawRowBanners(self.game);
    return next;
}

namespace {

void Load(Game& game) {
    InARowProgression& progression = InARowOf(game);
    // Also forgets the cached hidden symbol and cell count, so both are worked out again on their
    // next use.
    progression = {};
    // The pack traces every change of state and keeps asset warnings quiet while its debug help is on.
    game.Debug->Flags.TraceStateMachine = progression.DebugHelp;
    game.Debug->Flags.SuppressAssetWarnings = progression.DebugHelp;
    game.Event->Register("Bonusanimate:Start", InBonusAnimate);
    game.Event->Register("Bonusanimate:End", InBonusAnimate);
}

const Module module{"InARowBonus", Load};

}  // namespace
}  // namespace rw
