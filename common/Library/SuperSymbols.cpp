// The super-symbol library of both generations: decoding, the indicator search, visible rows, the win test, break-up and
// revert; the source rectangle, dim and panning; the reel getters of super-symbol art; and the drawing of `Super`.
#include "common/Library/SuperSymbols.h"

#include <algorithm>
#include <cmath>

#include "common/Library/HostAnswers.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

// Reels count from 1 and the text from 0, so with "0110" reel 2 reads '1'. A reel outside the text
// reads as the character '0', not the number 0.
char SuperSymbols::ReelDigit(int reel) const {
    return reel >= 1 && reel <= static_cast<int>(SuperSymbolReel.size()) ? SuperSymbolReel[reel - 1] : '0';
}

// Two reels can share a super symbol only where their groups are equal. Past the end of the text
// the group is either '0', which joins those reels to the ones marked '0', or '\0', which no reel
// within the text has and which joins them only to each other.
char SuperSymbols::ReelGroup(int reel) const {
    return PastTheReelTextIsZero || reel <= static_cast<int>(SuperSymbolReel.size()) ? ReelDigit(reel) : '\0';
}

// With one art per symbol it is drawn scaled from one source size: the window's rows square, unless SS_SOURCE_SIZE says.
SuperSize SuperSymbols::ArtSize(Game& game, SuperSize size) const {
    // Each size has its own art here, so the art is as many cells as the block.
    if (UseMultipleMovies) return size;
    host::Scenes& scenes = LayoutScenes(game);
    // A width of 0 is taken as a layout that gives no source size, whatever its height says.
    if (const int width = scenes.GetSceneInt("SS_SOURCE_SIZE", "WIDTH"); width != 0)
        return {width, scenes.GetSceneInt("SS_SOURCE_SIZE", "HEIGHT")};
    const int rows = game.Stage->GetSegmentCount(1);
    return {rows, rows};
}

// The size in cells may be fractional only where real sizes are on and one shared art serves all
// sizes. Otherwise it is ArtSize's whole cells, so both agree when no real width is given.
ArtCells SuperSymbols::DrawnArtSize(Game& game, SuperSize size) const {
    if (RealArtSizes && !UseMultipleMovies) {
        host::Scenes& scenes = LayoutScenes(game);
        if (const double width = scenes.GetSceneFloat("SS_SOURCE_SIZE", "WIDTH"); width != 0)
            return {width, scenes.GetSceneFloat("SS_SOURCE_SIZE", "HEIGHT")};
    }
    const SuperSize art = ArtSize(game, size);
    return {static_cast<double>(art.width), static_cast<double>(art.height)};
}

namespace {

// The bridge's scale where super-symbol art follows it, else 1.
double BridgeScale(Game& game) {
    return Supers(game).BridgeScales ? XBridgeScale(game) : 1;
}

int RowsOf(Game& game, int reel) {
    return game.Utility().VisibleSymbols[reel].size();
}

// Where a row of Above stands, as a row of an Above as deep as the window. Where a shallow one meets the window, its last
// row lies directly above it however many it has: of one row, as the older reels keep, row 1 stands where row n would.
int WindowRowsAbove(Game& game, int reel, int row) {
    if (row >= 0 || !Supers(game).ShallowAboveMeetsWindow) return row;
    const List<int>* const above = game.Utility().VisibleSymbols.Above.Find(reel);
    // With a window of 4 rows and 2 rows above, row -2 becomes -4 and row -1 becomes -3, because 4
    // - 2 is taken from each. A reel without a list above counts as having n rows, so its row is
    // left as it is.
    const int n = RowsOf(game, reel), rows = above ? above->size() : n;
    return rows > 0 && rows < n ? row - (n - rows) : row;
}

// The cell of a matrix triple, null where the matrix lacks it: a negative row is in Above, one past the window in Below.
int* FindCellOf(Game& game, int reel, int row) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    if (row < 0) return FindCell(grid.Above, reel, -row);
    List<int>* const column = grid.Find(reel);
    if (!column) return nullptr;
    if (row > column->size()) return FindCell(grid.Below, reel, row - column->size());
    return column->Find(row);
}

std::pair<int, bool> IsAbove(Game&, int row) {
    return {std::abs(row), row < 0};
}

// On a reel of 4 rows, row 6 gives {2, true}: the second row of Below. Row 4 gives {4, false}.
std::pair<int, bool> IsBelow(Game& game, int reel, int row) {
    const int rows = RowsOf(game, reel);
    if (row > rows) return {row - rows, true};
    return {row, false};
}

Matrix& GetSuperSymbolTable(Game& game, bool above, bool below) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    if (above) return grid.Above;
    if (below) return grid.Below;
    return grid;
}

}  // namespace

// Reads the top of the stack of saved index attributes, which is what the latest push put aside.
// Nothing comes back where there is no stack, no push, no such cell or a value that is not an int,
// so the caller must have a fallback.
std::optional<int> SavedSymbolIndex(Game& game, int reel, int row) {
    const auto* const stacks = game.VisibleSymbolAttr->StacksOfStage();
    if (!stacks) return std::nullopt;
    const auto found = stacks->find(&CellFieldOf<&SymbolCell::index>());
    if (found == stacks->end() || found->second.empty()) return std::nullopt;
    const std::any* const saved = FindCell(found->second.back(), reel, std::abs(row));
    const int* const index = saved ? std::any_cast<int>(saved) : nullptr;
    if (!index) return std::nullopt;
    return *index;
}

// For callers that cannot go on without the cell: a missing one fails with the stage, reel and
// row. IsSuperSymbolCell answers false for the same cell instead, so use that one to probe.
int& SymbolMatrixCell(Game& game, int reel, int row) {
    int* const cell = FindCellOf(game, reel, row);
    if (!cell) Fail("the {} stage's symbols have no cell on reel {} at row {}", game.StageName(), reel, row);
    return *cell;
}

bool IsSuperSymbolCell(Game& game, int reel, int row) {
    const int* const value = FindCellOf(game, reel, row);
    return value && Supers(game).IsIndicator(*value);
}

namespace {

// A code sizes a block by its first two digits and names its symbol by the rest: one without them all, or with a size of 0,
// would be drawn at no size (and its scales divided by 0), and one of a symbol the stage lacks with art of no name.
SuperSymbolInfo Decode(Game& game, int value) {
    // The code 34012 is 3 wide and 4 high and shows symbol 12, as the digits "012" read as a
    // number drop their leading zero. A negative code fails on its minus sign.
    const std::string digits = std::to_string(value);
    if (digits.size() < 3 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) || digits[0] == '0' ||
        digits[1] == '0')
        Fail("the super-symbol code {} is malformed: its digits are the width (1 to 9), the height (1 to 9) and the symbol", value);
    SuperSymbolInfo info;
    info.size = {digits[0] - '0', digits[1] - '0'};
    info.symbol = std::stoi(digits.substr(2));
    GameStage& stage = *game.Stage;
    // The symbol is checked against the count only where the evaluator names the stage's symbols
    // and reports a count above 0. Otherwise an unknown symbol goes on to GetSymbolName.
    if (host::Evaluator* const evaluator = game.host.evaluator; evaluator && AsksEvaluatorForNames(stage))
        if (const int count = evaluator->GetSymbolCount(stage.name); count > 0 && info.symbol >= count)
            Fail("the super-symbol code {} shows symbol {}, which the {} stage lacks: it has {} symbols", value, info.symbol, stage.name,
                 count);
    // The name must match the art that ArtSize measures: for a 3 by 4 block it ends in "_3x4"
    // where each size has its art, and in "_SS" where one art is scaled.
    const std::string symbol = stage.GetSymbolName(info.symbol);
    info.name = Supers(game).UseMultipleMovies ? Cat(symbol, "_", info.size.width, "x", info.size.height) : Cat(symbol, "_SS");
    return info;
}

// Asked at every super symbol drawn: the names are the stage's, so they are kept while it names its symbols as its evaluator.
SuperSymbolInfo GetSuperSymbolByIndex(Game& game, int value) {
    GameStage& stage = *game.Stage;
    host::Evaluator* const evaluator = game.host.evaluator;
    // Without the evaluator's generation number nothing tells when a kept name is out of date, so
    // each call decodes afresh.
    if (!evaluator || !AsksEvaluatorForNames(stage) || !AsksEvaluatorForAttributes(stage)) return Decode(game, value);
    SuperSymbols& supers = Supers(game);
    SuperSymbols::Decoded& decoded = supers.decoded;
    const std::uint64_t symbols = evaluator->SymbolGeneration();
    // The kept list is dropped whole when the stage, the symbol generation or the art switch
    // changes. The switch counts because it decides the ending of every kept name.
    if (decoded.stage != &stage || decoded.symbols != symbols || decoded.multipleMovies != supers.UseMultipleMovies)
        decoded = {.stage = &stage, .symbols = symbols, .multipleMovies = supers.UseMultipleMovies};
    for (const auto& [known, info] : decoded.infos)
        if (known == value) return info;
    return decoded.infos.emplace_back(value, Decode(game, value)).second;
}

// A broken-up super symbol still decodes at its indicator: the saved index attributes hold it.
SuperSymbolInfo GetSuperSymbol(Game& game, int reel, int row) {
    SuperSymbols& supers = Supers(game);
    int value = SymbolMatrixCell(game, reel, row);
    // A cell at or below the filler code no longer shows an indicator, so the saved index is tried
    // first. With nothing saved, the cell's own value goes on to the decoding, and a one- or
    // two-digit symbol fails there. Hence callers find the indicator before they ask for its super
    // symbol.
    if (value <= supers.SuperSymbolFillerIndex) value = SavedSymbolIndex(game, reel, row).value_or(value);
    return supers.GetSuperSymbolByIndex(value);
}

IndicatorCell FindSuperSymbolIndicator(Game& game, int reel, int row, const Matrix& matrix, const Matrix* above) {
    const SuperSymbols& supers = Supers(game);
    // A cell that the matrix lacks counts as a plain symbol.
    const int* const start = FindCell(matrix, reel, row);
    // Only a filler needs a search: an indicator is its own answer, and a plain symbol or a
    // missing cell belongs to no super symbol.
    if (!start || !supers.IsFiller(*start)) return start && supers.IsIndicator(*start) ? IndicatorCell{reel, row} : IndicatorCell{};
    const char group = supers.ReelGroup(reel);
    // Rows of the matrix upward, then once through the rows above it.
    const auto search = [&](const Matrix& grid, int fromRow, int sign) -> IndicatorCell {
        // The indicator is the block's top left cell, so each row is read leftward within the reel
        // group and the rows upward. For a 2 by 3 block at reel 2, row 1, the filler at reel 3,
        // row 3 passes rows 3 and 2 and finds {2, 1}. A plain symbol or a missing cell ends its
        // own row only, and the next row up is still read.
        for (int r = fromRow; r >= 1; --r)
            for (int column = reel; column >= 1 && supers.ReelGroup(column) == group; --column) {
                const int* value = FindCell(grid, column, r);
                if (!value) break;
                if (supers.IsIndicator(*value)) return {column, sign * r};
                if (!supers.IsFiller(*value)) break;
            }
        return {};
    };
    if (IndicatorCell found = search(matrix, row, 1); found.reel) return found;
    // The rows above are read from the last, which touches the window, up to the first. The depth
    // of reel 1 serves for all reels. The sign makes the found row negative, which is how the
    // other functions know that it lies above the window.
    if (above && above->Has(1)) return search(*above, (*above)[1].size(), -1);
    return {};
}

// Gives the count of rows seen and the first of them. In a window of 4, a block of height 3 at row
// 3 gives 4 - 3 + 1 = 2 rows from row 3. One of height 4 at row -2 has three rows above the window
// and gives 4 - (4 - 2) - 1 = 1 row from row 1. The count is 0 or less for a block above that does
// not reach the window, so callers must allow for that.
VisibleRows CountVisibleSuperSegments(Game& game, int reel, int row, SuperSize size) {
    const int n = RowsOf(game, reel);
    row = WindowRowsAbove(game, reel, row);
    VisibleRows rows;
    if (row >= 1)
        rows = {n - row + 1, row};
    else
        rows = {size.height - (n + row) - 1, 1};
    // A block that ends inside the window would otherwise count every row down to the bottom:
    // height 2 at row 1 of 4 gives 4 before this and 2 after.
    rows.count = std::min(rows.count, size.height);
    return rows;
}

// Compares the share of the block's height that is in the window with the ratio, strictly: 2 rows
// of 4 do not pass a ratio of 0.5. A cell that no super symbol covers is false. The given matrices
// decide where the block lies, but its height comes from GetSuperSymbol, which reads the current
// stage's symbols.
bool CheckVisiblePortion(Game& game, int reel, int row, const Matrix& matrix, const Matrix* above, double ratio) {
    SuperSymbols& supers = Supers(game);
    const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, matrix, above);
    if (!found.reel) return false;
    const int height = supers.GetSuperSymbol(*found.reel, found.segment).size.height;
    int visible;
    // The depth used is that of the given matrix's own column, so a shallow one needs no shift to
    // window rows here. With 4 rows above, a block of height 4 at row -2 has 4 - (4 - 2 + 1) = 1
    // row in view.
    if (found.segment < 0)
        visible = height - ((above ? (*above)[*found.reel].size() : 0) + found.segment + 1);
    else
        visible = std::min(matrix[*found.reel].size() - found.segment + 1, height);
    return static_cast<double>(visible) / height > ratio;
}

bool CheckAnimateMatrix(Game& game, int reel, int row, SuperSize size) {
    const auto results = game.GameResults.find(game.StageName());
    // A stage without results or acts has no award to look at, so this must come before
    // CurrentAct.
    if (results == game.GameResults.end() || results->second.acts.empty()) return false;
    const Act& act = game.CurrentAct();
    const int n = RowsOf(game, reel);
    row = WindowRowsAbove(game, reel, row);
    const int first = row >= 1 ? row : 1;
    // For a block above the window this is the last row it reaches, and it falls below 1 when it
    // reaches none. The range is then empty and no cell can match.
    const int last = row >= 1 ? std::min(row + size.height - 1, n) : size.height - (n + row) - 1;
    for (const Award& award : act.awards)
        for (const host::Cell& cell : award.involved) {
            // Awards count reels and rows from 0, the grid from 1. One involved cell anywhere in
            // the block's visible part is enough.
            const int r = cell.reel + 1, s = cell.segment + 1;
            if (r >= reel && r <= reel + size.width - 1 && s >= first && s <= last) return true;
        }
    return false;
}

bool OverRideSuperSymboltoSymbol(Game&, int visibleRows, SuperSize size) {
    return visibleRows < size.height;
}

// Drops every mark but leaves each reel an empty row. The table then counts as having rows, which
// DrawEnteredSuperSymbols needs before it marks statics hidden in it.
void EmptyHiddenTable(Game& game) {
    game.HiddenSSTable.clear();
    for (int reel = 1; reel <= game.Utility().VisibleSymbols.size(); ++reel) game.HiddenSSTable[reel];
}

}  // namespace

// Turns the super symbols that take part in an award into plain symbols over their visible cells,
// and returns the blocks and cells it changed. A null keepsWhole spares none. The two attribute
// states pushed here stay until RevertSuperSymbols pops them, so each call that does not revert by
// itself needs one revert later.
BrokenSuperSymbols BreakUpSuperSymbols(Game& game, bool override, KeepsWhole keepsWhole, bool revertsWhenNone) {
    SuperSymbols& supers = Supers(game);
    StageUtility& utility = game.Utility();
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    EmptyHiddenTable(game);

    // Saved, then put back, so that the cells keep their symbols until they are broken up.
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    const Grid<SymbolCell> before = cells;
    // The indicator codes live on in the states saved by these pushes: GetSuperSymbol reads them
    // for a block already broken up, and RevertSuperSymbols restores the grid from them.
    attributes.PushAttribState(CellFieldOf<&SymbolCell::index>(), std::any(0));
    attributes.PushAttribState(CellFieldOf<&SymbolCell::name>(), std::any(std::string()));
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int row = 1; row <= cells[reel].size(); ++row) {
            cells[reel][row].index = before[reel][row].index;
            cells[reel][row].name = before[reel][row].name;
        }

    BrokenSuperSymbols broken;
    VisibleSymbolGrid& grid = utility.VisibleSymbols;
    for (int reel = 1; reel <= grid.size(); ++reel)
        for (int row = 1; row <= grid[reel].size(); ++row) {
            // Once a block is broken its window cells hold plain symbols, so its remaining cells
            // find no indicator and it is entered once. Above is searched too, or the fillers of a
            // block that starts over the window would seem to belong to nothing.
            const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, grid, &grid.Above);
            if (!found.reel) continue;
            const SuperSymbolInfo info = supers.GetSuperSymbol(*found.reel, found.segment);
            if (keepsWhole && keepsWhole(game, info)) continue;
            const VisibleRows visible = supers.CountVisibleSuperSegments(*found.reel, found.segment, info.size);
            const bool wild = game.Stage->CheckSymbolAttr(info.symbol, "Wild");
            // A block outside every award stays whole even under override. Within an award,
            // override breaks any block. Without it only a cut-off one breaks, and a cut-off wild
            // only where the layout asks for it: a wild of height 3 with 2 rows in view otherwise
            // stays whole.
            const bool breaks = supers.CheckAnimateMatrix(*found.reel, found.segment, info.size) &&
                                (override || (supers.OverRideSuperSymboltoSymbol(visible.count, info.size) &&
                                              (!wild || supers.ReplaceWildsInPartialSuperSymbols)));
            if (!breaks) continue;
            const std::string name = game.Stage->GetSymbolName(info.symbol);
            broken.locations.push_back({*found.reel, visible.first, {info.size.width, visible.count}});
            // The block is clipped to the reels and rows that the grid has, while the location
            // above keeps its full width.
            for (int r = *found.reel; r <= *found.reel + info.size.width - 1 && r <= grid.size(); ++r)
                for (int s = visible.first; s <= visible.first + visible.count - 1 && s <= grid[r].size(); ++s) {
                    // Index, name and grid change together, since drawing and the indicator search
                    // read different ones of them.
                    cells[r][s].index = info.symbol;
                    cells[r][s].name = name;
                    grid[r][s] = info.symbol;
                    broken.cells.push_back({r, s});
                }
            // The key is the indicator's own row, so a block that starts above the window is
            // marked under a negative row. DrawSuperSymbolsAbove looks for just that key and then
            // leaves the block out.
            if (visible.first == 1) game.HiddenSSTable[*found.reel][found.segment] = true;
        }
    // With nothing broken the pushed states serve no one, and this revert pops them at once. The
    // caller must then not revert a second time.
    if (broken.empty() && revertsWhenNone) supers.RevertSuperSymbols();
    return broken;
}

namespace {

BrokenSuperSymbols ReplaceSuperSymbols(Game& game, bool override) {
    return BreakUpSuperSymbols(game, override, nullptr);
}

// Undoes one break-up. The pops come first because they bring the old index back into the cells,
// and the grid is then filled from those cells. In the other order the plain symbols would be
// copied back over themselves.
void RevertSuperSymbols(Game& game) {
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    attributes.PopAttribState(CellFieldOf<&SymbolCell::index>());
    attributes.PopAttribState(CellFieldOf<&SymbolCell::name>());
    StageUtility& utility = game.Utility();
    if (utility.HasSymbolAttr()) {
        Grid<SymbolCell>& cells = utility.SymbolAttr();
        for (int reel = 1; reel <= cells.size(); ++reel)
            for (int row = 1; row <= cells[reel].size() && row <= utility.VisibleSymbols[reel].size(); ++row)
                utility.VisibleSymbols[reel][row] = cells[reel][row].index;
    }
    EmptyHiddenTable(game);
}

// Drawing.

// The divider inside the art: the layout's override, else the one given.
std::pair<double, double> ArtDivider(Game& game, double width, double height) {
    // A width of 0 means no override, and the height of the override is then ignored.
    const SuperSymbols::DividerSize& override = Supers(game).OverrideDividerSize;
    if (override.width != 0) return {override.width, override.height};
    return {width, height};
}

struct Placement {
    Point position;
    double W = 0, H = 0, SW = 0, SH = 0;
};

// Works out where the whole block stands, even the part outside the window, its size on the reels
// (W, H) and the size of its art (SW, SH). Dividers lie only between cells: 3 cells of 100 with
// dividers of 10 make 320.
Placement Place(Game& game, int reel, int row, SuperSize size, ArtCells art, std::pair<double, double> divider) {
    const Settings& settings = ActiveSettings(game);
    const int n = RowsOf(game, reel);
    row = WindowRowsAbove(game, reel, row);
    Placement place;
    const CellPoint& cell = settings.Cell(reel, row >= 1 ? row : -row);
    // A row above borrows the place of the window row of the same number and moves up by n symbol
    // heights. In a window of 4, row -4 takes row 4's place less 4 heights, which is one height
    // over row 1 where rows are spaced by exactly that.
    place.position = {cell.x, row >= 1 ? cell.y : cell.y - n * settings.symbolHeight};
    place.W = size.width * settings.symbolWidth + (size.width - 1) * settings.dividerWidth;
    place.H = size.height * settings.symbolHeight + (size.height - 1) * settings.dividerHeight;
    place.SW = art.width * settings.symbolImageWidth + (art.width - 1) * divider.first;
    place.SH = art.height * settings.symbolImageHeight + (art.height - 1) * divider.second;
    return place;
}

// The window's top and bottom on this reel.
std::pair<double, double> WindowOf(Game& game, int reel) {
    const Settings& settings = ActiveSettings(game);
    return {settings.Cell(reel, 1).y, settings.Cell(reel, RowsOf(game, reel)).y + settings.symbolHeight};
}

// Cuts the art to the window. No position in the result means that nothing is in view, and the
// drawing functions then return early. No source means that the whole art is drawn. The pan moves
// both edges of the source, so the window slides over the art while the place on the reels stays.
SuperSourceRect GetSuperSymbolSourceRect(Game& game, int reel, int row, SuperSize size) {
    SuperSymbols& supers = Supers(game);
    const Settings& settings = ActiveSettings(game);
    const ArtCells art = supers.DrawnArtSize(game, size);
    SuperSourceRect result;
    result.pan = supers.PanSuperSymbols(reel, row);
    Placement place = Place(game, reel, row, size, art, ArtDivider(game, settings.dividerWidth, settings.dividerHeight));
    result.scale = {place.W / place.SW, place.H / place.SH};
    const double bridge = BridgeScale(game);
    // The scale is taken before this division and the source after it. The drawing functions
    // multiply the scale by the same bridge, so the size on the reels still comes out as W by H.
    place.SW /= bridge, place.SH /= bridge;

    const auto [top, bottom] = WindowOf(game, reel);
    const double dTop = top - place.position.y, dBottom = bottom - place.position.y;
    result.position = place.position;
    if (dTop > 0 && dTop < place.H) {
        // The share p is what remains below the window's top. With H = 300, SH = 600 and dTop =
        // 100, p is 2/3, the source runs from 200 to 600 and the position moves down by 100, onto
        // the window's edge.
        const double p = (place.H - dTop) / place.H;
        result.source = Rect{0, place.SH - p * place.SH + result.pan, place.SW, place.SH + result.pan};
        result.position->y = place.position.y + place.H - p * place.H;
    } else if (dBottom > 0 && dBottom < place.H) {
        // Cut at the bottom the position stays and only the source shrinks: with H = 300, SH = 600
        // and dBottom = 200 it ends at 400.
        result.source = Rect{0, result.pan, place.SW, dBottom * place.SH / place.H + result.pan};
    } else if (dBottom <= 0 || dTop >= place.H) {
        result.position.reset();
    }
    return result;
}

void DrawSuperSymbolDim(Game& game, int reel, int row, SuperSize size, const Tint& color) {
    const Settings& settings = ActiveSettings(game);
    const VisibleRows visible = Supers(game).CountVisibleSuperSegments(reel, row, size);
    // A block above the window that does not reach it has a count of 0 or less, which would give
    // the sprite a zero or negative height.
    if (visible.count <= 0) return;
    const CellPoint& cell = settings.Cell(reel, visible.first);
    const double width = size.width * settings.symbolWidth + (size.width - 1) * settings.dividerWidth;
    const double height = visible.count * settings.symbolHeight + (visible.count - 1) * settings.dividerHeight;
    game.Slot->DrawSprite("common_Dim", cell.x, cell.y, game.Layer("WinBox"), color, nullptr, std::ceil(width), std::ceil(height));
}

void DrawPanningMask(Game& game, int reel, int row, SuperSize size, int layer, bool asMovie) {
    const Settings& settings = ActiveSettings(game);
    const int n = RowsOf(game, reel), h = size.height, at = WindowRowsAbove(game, reel, row);
    int rows = h;
    // Counts the rows in view as CountVisibleSuperSegments does, from the row already moved to
    // window rows. In a window of 4, height 4 at row -2 leaves 1.
    if (at < 0)
        rows = std::min(h - (n + at + 1), h);
    else if (n - row + 1 < h)
        rows = std::min(n - row + 1, h);
    host::Scenes& scenes = LayoutScenes(game);
    const SuperSymbols& supers = Supers(game);
    const ArtCells art = supers.DrawnArtSize(game, size);
    const auto divider = [&](std::string_view key) -> double {
        return supers.RealArtSizes ? scenes.GetSceneFloat("DIVIDER", key) : scenes.GetSceneInt("DIVIDER", key);
    };
    const Placement place = Place(game, reel, row, size, art, ArtDivider(game, divider("WIDTH"), divider("HEIGHT")));
    // A height of 1 takes the cell's value as the symbol itself, with no decoding.
    const int symbol = h > 1 ? Supers(game).GetSuperSymbol(reel, row).symbol : SymbolMatrixCell(game, reel, row);
    const double maskHeight = rows * settings.symbolHeight + (rows - 1) * settings.dividerHeight;
    const auto [top, bottom] = WindowOf(game, reel);
    const double dTop = top - place.position.y, dBottom = bottom - place.position.y;
    double y = place.position.y;
    // The mask begins at the window's top where the block sticks out above it, and is left out
    // where the block misses the window altogether.
    if (dTop > 0 && dTop < maskHeight)
        y = top;
    else if (dBottom <= 0 || dTop >= maskHeight)
        return;
    GameStage& stage = *game.Stage;
    std::string mask = Cat(stage.GetSymbolName(symbol), "_", size.width, "x", size.height, "_Mask");
    // The test is for a movie even when the mask is drawn as a sprite, so a stage's own mask is
    // used only where it exists as a movie.
    if (!stage.MovieExists(mask)) mask = "Panning_Mask";
    // The mask's height is fitted to the visible rows alone, not to the whole block as the width
    // is.
    const double scaleX = place.W / place.SW, scaleY = maskHeight / place.SH;
    if (asMovie) {
        stage.DrawMovie(mask, place.position.x, y, layer, scaleX, scaleY, {}, nullptr);
        // An ended mask movie is rewound at once, so it loops for as long as the symbol is drawn.
        if (stage.MovieIsDone(mask)) stage.RewindMovie(mask);
    } else {
        stage.DrawSprite(mask, place.position.x, y, layer, {}, nullptr, scaleX, scaleY);
    }
}

// The pan offsets, read once on first use and kept untyped across layout reloads.
const Tree& PanOffsets(Game& game) {
    if (!game.LYT.Has("PAN_OFFSETS")) game.LYT.Set("PAN_OFFSETS", LayoutScenes(game).GetTagAsTable("PAN_OFFSETS"));
    return game.LYT.Find("PAN_OFFSETS");
}

// Asked at every super symbol drawn; learnt again after any write to the layout.
bool PanningOn(Game& game) {
    SuperSymbols::Panning& known = Supers(game).panning;
    if (known.writes != Tree::Writes()) {
        known.on = PanOffsets(game).Is("ENABLED", "TRUE");
        // Reading the offsets the first time writes them to the layout.
        known.writes = Tree::Writes();
    }
    return known.on;
}

double PanDistance(Game& game, int reel, int row, SuperSize size, ArtCells art) {
    const int n = RowsOf(game, reel);
    row = WindowRowsAbove(game, reel, row);
    // Counts the rows out of view, positive below the window and negative above it. In a window of
    // 4, height 4 at row 3 gives 4 - 1 - 1 = 2, and at row -2 it gives -((4 - 2) + 1) = -3. The
    // result is in cells of the art, so with art 8 cells high the 2 becomes 4.
    const int rows = row > 0 ? std::max(0, size.height - (n - row) - 1) : -((n + row) + 1);
    return rows * art.height / size.height;
}

PanDecision ShouldSymbolPan(Game& game, int reel, int row, SuperSize size, ArtCells, double distance) {
    SuperSymbols& supers = Supers(game);
    const int symbol = supers.GetSuperSymbol(reel, row).symbol;
    // Only a super symbol with an award's cell in its visible part pans. The symbol is returned
    // even when the distance is 0.
    if (supers.SuperSymbolPanningOuts(symbol) || !supers.CheckAnimateMatrix(reel, row, size)) distance = 0;
    return {distance, symbol};
}

bool SuperSymbolPanningOuts(Game&, int symbol) {
    return symbol == 0 || symbol == 1;
}

const Tree& SizeEntry(const Tree& position, SuperSize size) {
    // The layout's keys have a capital X, as in "2X3", unlike the small one in art names.
    return position.At(Cat(size.width, "X", size.height));
}

SymbolPan CheckSymbolPan(Game& game, int reel, int row) {
    SuperSymbols& supers = Supers(game);
    const SuperSymbolInfo info = supers.GetSuperSymbol(reel, row);
    SymbolPan pan{.size = info.size, .symbol = info.symbol, .art = supers.DrawnArtSize(game, info.size)};
    // Distance and decision both go through the hooks, so a game that replaces PanDistance or
    // ShouldSymbolPan changes the pan here and in everything that asks through CheckSymbolPan.
    const PanDecision decision = supers.ShouldSymbolPan(reel, row, info.size, pan.art, supers.PanDistance(reel, row, info.size, pan.art));
    pan.distance = decision.distance;
    pan.symbol = decision.symbol;
    // Only a pan offset reads the offsets: until one has, nothing pans.
    if (!game.LYT.Has("PAN_OFFSETS")) {
        pan.distance = 0;
        return pan;
    }
    const Tree& position = PanOffsets(game).At(row <= 0 ? "TOP" : "BOTTOM");
    // Only an explicit "FALSE" turns a size off, so a size that the layout does not list still
    // pans.
    if (!PanningOn(game) || SizeEntry(position, info.size).Is("ENABLED", "FALSE")) pan.distance = 0;
    return pan;
}

// The pan clock is the families' pan state's; without one that has begun, nothing pans.
double PanSuperSymbols(Game& game, int reel, int row) {
    if (!PanningOn(game)) return 0;
    SuperSymbols& supers = Supers(game);
    const Tree& position = PanOffsets(game).At(row <= 0 ? "TOP" : "BOTTOM");
    const SymbolPan pan = supers.CheckSymbolPan(reel, row);
    double distance = pan.distance;
    // Turns the distance back into rows out of view to pick the nudge: with height 4 and art 8
    // cells high, a distance of 4 gives 2 and reads "PAN_2". A distance of 0 reads no nudge, so a
    // symbol that does not pan stays still.
    const int rows = std::abs(static_cast<int>(std::floor(distance * pan.size.height / pan.art.height)));
    double nudge = 0;
    if (rows > 0) nudge = SizeEntry(position, pan.size).At(Cat("PAN_", rows)).Number(game.Stage->GetSymbolName(pan.symbol), 0);
    // Comes after the nudge was chosen by the distance, so a layout that turns the default off
    // moves by the nudge alone.
    if (position.Is("USE_DEFAULT", "FALSE")) distance = 0;
    const Ref<State> state = game.MainStates.Find("pan");
    const PanClock* clock = state ? state->FindExt<PanClock>() : nullptr;
    // A duration of 0 would divide by zero below, so it counts as no pan.
    if (!clock || !clock->panDelta || clock->PanDuration <= 0) return 0;
    // Distance 2 with image height 100 and nudge 10 is 210 in full, and 105 halfway through. Once
    // EndPan has set the clock to its full duration the art stays at the full offset until the
    // next start.
    return (distance * ActiveSettings(game).symbolImageHeight + nudge) * *clock->panDelta / clock->PanDuration;
}

// Tells whether a pan is due, not whether one is running: the clock is not asked. While the layout
// holds no pan offsets CheckSymbolPan gives a distance of 0, and the answer is false.
bool AreAnySymbolsPanning(Game& game) {
    SuperSymbols& supers = Supers(game);
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= grid.size(); ++reel) {
        const int n = grid[reel].size();
        for (int row = -n; row <= n; ++row) {
            if (row == 0 || (row < 0 && !FindCell(grid.Above, reel, -row))) continue;
            if (supers.IsSuperSymbol(reel, row) && supers.CheckSymbolPan(reel, row).distance != 0) return true;
        }
    }
    return false;
}

void ReadSettings(SuperSymbols& supers, host::Scenes& scenes) {
    supers.SuperSymbolIndex = scenes.GetSceneInt("SUPERSYMBOLS", "INDICATOR_INDEX");
    // A layout that gives no indicator index, or gives 0, falls back to this one. Left at 0,
    // SuperSymbolName would take every symbol above 0 for a super symbol.
    if (supers.SuperSymbolIndex == 0) supers.SuperSymbolIndex = 10000;
    supers.SuperSymbolFillerIndex = scenes.GetSceneInt("SUPERSYMBOLS", "FILLER_INDEX");
    supers.SuperSymbolReel = scenes.GetSceneString("SUPERSYMBOLS", "SUPERSYMBOLREEL");
    supers.ReplaceWildsInPartialSuperSymbols = scenes.GetSceneBool("SUPERSYMBOLS", "REPLACE_WILDS_IN_PARTIAL_SUPERSYMBOLS");
    supers.UseMultipleMovies = scenes.GetSceneBool("SUPERSYMBOLS", "USE_MULTIPLE_MOVIES");
    supers.OverrideDividerSize = {static_cast<double>(scenes.GetSceneInt("SUPERSYMBOLS.OVERRIDE_DIVIDER_SIZE", "WIDTH")),
                                  static_cast<double>(scenes.GetSceneInt("SUPERSYMBOLS.OVERRIDE_DIVIDER_SIZE", "HEIGHT"))};
    supers.UseRegularSymbolStatics = scenes.GetSceneBool("SUPERSYMBOLS", "USE_REGULAR_SYMBOL_STATICS");
    supers.UseRegularSymbolAnims = scenes.GetSceneBool("SUPERSYMBOLS", "USE_REGULAR_SYMBOL_ANIMATIONS");
}

void DrawSuper(Symbol& self, int reel, int row, std::string_view art, SuperSize size) {
    Game& game = self.game;
    const SuperSourceRect rect = game.Ext<SuperSymbols>().GetSuperSymbolSourceRect(reel, row, size);
    if (!rect.position) return;
    const double bridge = BridgeScale(game);
    const int layer = game.Layer("SymbolStatic");
    game.Stage->DrawSprite(art, rect.position->x, rect.position->y, layer, {}, rect.source ? &*rect.source : nullptr, rect.scale.x * bridge,
                           rect.scale.y * bridge);
    // Drawn after the art on the same layer, and only while the art is shifted.
    if (rect.pan != 0) game.Ext<SuperSymbols>().DrawPanningMask(reel, row, size, layer, false);
}

// Returns true while the movie still plays. False means that it has ended or that the block is out
// of view, and DrawSuperSymbolWinMovie puts the movie among those to rewind in both cases.
bool AnimateSuper(Symbol& self, int reel, int row, std::string_view movie, SuperSize size, std::optional<double> alpha,
                  std::optional<int> layer) {
    Game& game = self.game;
    const SuperSourceRect rect = game.Ext<SuperSymbols>().GetSuperSymbolSourceRect(reel, row, size);
    if (!rect.position) return false;
    const double bridge = BridgeScale(game);
    const int animation = game.Layer("SymbolAnimation");
    GameStage& stage = *game.Stage;
    stage.DrawMovie(movie, rect.position->x, rect.position->y, layer.value_or(animation), rect.scale.x * bridge, rect.scale.y * bridge,
                    Surface::GenerateColor(std::clamp(alpha.value_or(1), 0.0, 1.0), 1, 1, 1), rect.source ? &*rect.source : nullptr);
    // The mask belongs with the reels' movies, whichever layer the movie is lifted to.
    if (rect.pan != 0) game.Ext<SuperSymbols>().DrawPanningMask(reel, row, size, animation, false);
    return !stage.MovieIsDone(movie);
}

// Getters of the reels' drawing with super symbols: an indicator's sizes are those of its whole block.

// Through the decoding, which a game may replace.
SuperSize SizeOf(Game& game, int value) {
    SuperSymbols& supers = Supers(game);
    if (!supers.IsIndicator(value)) return {};
    return supers.GetSuperSymbolByIndex(value).size;
}

std::pair<double, double> ImageDivider(Game& game) {
    const SuperSymbols& supers = Supers(game);
    const SuperSymbols::DividerSize& override = supers.OverrideDividerSize;
    // Where the override is marked square its width serves both directions, and its height is not
    // used.
    if (override.width > 0) return {override.width, supers.OverrideDividerSquare ? override.width : override.height};
    host::Scenes& scenes = LayoutScenes(game);
    return {static_cast<double>(scenes.GetSceneInt("DIVIDER", "WIDTH")), static_cast<double>(scenes.GetSceneInt("DIVIDER", "HEIGHT"))};
}

// Art of the super symbol's own size where the switch names shared art that the stage lacks and the stage has that art: a
// USE_MULTIPLE_MOVIES read as off for a value that is no switch would otherwise leave a hole in the reels.
std::optional<std::string> PerSizeArtInstead(Game& game, int value) {
    SuperSymbols& supers = Supers(game);
    if (!supers.PerSizeArtWhereSharedLacks || supers.UseMultipleMovies || !supers.IsIndicator(value)) return std::nullopt;
    GameStage& stage = *game.Stage;
    const auto has = [&stage](const std::string& art) { return stage.SpriteExists(art) || stage.MovieExists(art); };
    const SuperSymbolInfo info = supers.GetSuperSymbolByIndex(value);
    if (has(info.name)) return std::nullopt;
    std::string perSize = Cat(stage.GetSymbolName(info.symbol), "_", info.size.width, "x", info.size.height);
    if (!has(perSize)) return std::nullopt;
    return perSize;
}

SuperSize ImageCells(Game& game, int value) {
    const SuperSymbols& supers = Supers(game);
    // This must choose the same art as SuperSymbolName, which asks PerSizeArtInstead too.
    // Otherwise SuperSymbolScale would measure one art and the reel would draw another at that
    // scale.
    if (supers.UseMultipleMovies || PerSizeArtInstead(game, value)) return SizeOf(game, value);
    // A plain symbol that shares the super art is measured by that art's size, since
    // SuperSymbolName gives it the "_SS" name as well.
    if (!supers.IsIndicator(value) && !Supers(game).SharesSuperArt(value)) return {};
    return supers.ArtSize(game, SizeOf(game, value));
}

double SuperSymbolWidth(Reel& self, int value) {
    const Settings& settings = ActiveSettings(self.game);
    const int m = SizeOf(self.game, value).width;
    return m * settings.symbolWidth + (m - 1) * settings.dividerWidth;
}

double SuperSymbolHeight(Reel& self, int value) {
    const Settings& settings = ActiveSettings(self.game);
    const int m = SizeOf(self.game, value).height;
    return m * settings.symbolHeight + (m - 1) * settings.dividerHeight;
}

Point SuperSymbolScale(Reel& self, int value) {
    const std::string name = self.GetSymbolName(value);
    const double bridge = self.BridgeScalesSymbols ? XBridgeScale(self.game) : 1;
    // The size on the reels over the size of the image, both asked through the reel, so a getter
    // that a game replaces counts here too. A block 320 wide with an image 640 wide gives 0.5
    // before the bridge.
    return {self.GetSymbolWidth(value) / self.GetImageWidth(value, name) * bridge,
            self.GetSymbolHeight(value) / self.GetImageHeight(value, name) * bridge};
}

std::string SuperSymbolName(Reel& self, int value) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (value > supers.SuperSymbolIndex) return PerSizeArtInstead(game, value).value_or(supers.GetSuperSymbolByIndex(value).name);
    std::string name = game.Stage->GetSymbolName(value);
    if (!supers.UseMultipleMovies && supers.SharesSuperArt(value)) name += "_SS";
    return name;
}

}  // namespace

double SuperImageWidth(Reel& self, int value) {
    const int m = ImageCells(self.game, value).width;
    return ActiveSettings(self.game).symbolImageWidth * m + ImageDivider(self.game).first * (m - 1);
}

double SuperImageHeight(Reel& self, int value) {
    const int m = ImageCells(self.game, value).height;
    return ActiveSettings(self.game).symbolImageHeight * m + ImageDivider(self.game).second * (m - 1);
}

// The six belong together: the scale getter works from what the other five return, so replacing
// one alone can put the scale out of step with the art.
void InstallSuperSymbolGetters(Reel& self) {
    self.SetSymbolWidthGetter(SuperSymbolWidth);
    self.SetSymbolHeightGetter(SuperSymbolHeight);
    self.SetImageWidthGetter(SuperImageWidth);
    self.SetImageHeightGetter(SuperImageHeight);
    self.SetSymbolScaleGetter(SuperSymbolScale);
    self.SetSymbolNameGetter(SuperSymbolName);
}

void DrawSuperSymbolsAbove(StageUtility& self, void (*draw)(Game& game, int reel, int row, const SuperSymbolInfo& info)) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (!supers.On() || !self.HasSymbolAttr()) return;
    VisibleSymbolGrid& grid = self.VisibleSymbols;
    Grid<SymbolCell>& cells = self.SymbolAttr();
    for (int reel = 1; reel <= grid.Above.size(); ++reel) {
        const List<int>& above = grid.Above[reel];
        for (int k = 1; k <= above.size(); ++k) {
            // One indicator stands for its whole block, so fillers are passed over and each block
            // is drawn once.
            if (!supers.IsIndicator(above[k])) continue;
            const auto hidden = game.HiddenSSTable.find(reel);
            // Any entry under this row leaves the block out, whatever its value.
            // BreakUpSuperSymbols and DrawEnteredSuperSymbols mark with the same negative row.
            if (hidden != game.HiddenSSTable.end() && hidden->second.contains(-k)) continue;
            // The rows above have no attributes of their own here, so the reel's first window cell
            // decides for them whether they show.
            if (!cells.Has(reel) || cells[reel].empty() || !cells[reel][1].show) continue;
            draw(game, reel, -k, supers.GetSuperSymbol(reel, -k));
        }
    }
}

// The library's functions mostly call each other through these hooks, so a game changes a step for
// all of them by setting its own. It must do so after this call, which overwrites them.
void GiveSuperSymbolLibrary(Game& game) {
    SuperSymbols& supers = Supers(game);
    ReadSettings(supers, LayoutScenes(game));
    supers.IsAbove = IsAbove;
    supers.IsBelow = IsBelow;
    supers.GetSuperSymbolTable = GetSuperSymbolTable;
    supers.IsSuperSymbol = IsSuperSymbolCell;
    supers.GetSuperSymbol = GetSuperSymbol;
    supers.GetSuperSymbolByIndex = GetSuperSymbolByIndex;
    supers.FindSuperSymbolIndicator = FindSuperSymbolIndicator;
    supers.CountVisibleSuperSegments = CountVisibleSuperSegments;
    supers.CheckVisiblePortion = CheckVisiblePortion;
    supers.CheckAnimateMatrix = CheckAnimateMatrix;
    supers.OverRideSuperSymboltoSymbol = OverRideSuperSymboltoSymbol;
    supers.ReplaceSuperSymbols = ReplaceSuperSymbols;
    supers.RevertSuperSymbols = RevertSuperSymbols;
    supers.GetSuperSymbolSourceRect = GetSuperSymbolSourceRect;
    supers.DrawSuperSymbolDim = DrawSuperSymbolDim;
    supers.DrawPanningMask = DrawPanningMask;
    supers.PanSuperSymbols = PanSuperSymbols;
    supers.CheckSymbolPan = CheckSymbolPan;
    supers.PanDistance = PanDistance;
    supers.ShouldSymbolPan = ShouldSymbolPan;
    supers.SuperSymbolPanningOuts = SuperSymbolPanningOuts;
    supers.AreAnySymbolsPanning = AreAnySymbolsPanning;
    // Left without rows, unlike after EmptyHiddenTable, so DrawEnteredSuperSymbols marks no
    // statics until a break-up or revert has filled the table.
    game.HiddenSSTable.clear();
}

void GiveSuperDrawing(Symbol& symbol) {
    SuperDraw& super = symbol.Ext<SuperDraw>();
    super.Draw = DrawSuper;
    super.Animate = AnimateSuper;
}

std::optional<std::pair<std::string, SuperMovieEntry>> CoveringSuperSymbol(Game& game, int reel, int row) {
    SuperSymbols& supers = game.Ext<SuperSymbols>();
    // A game that was not given the library has empty hooks and so no super symbols.
    if (!supers.FindSuperSymbolIndicator || !supers.GetSuperSymbol) return std::nullopt;
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    // The search reads the grid as it stands, so a block already broken up covers nothing and its
    // cells count as plain symbols.
    const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, grid, &grid.Above);
    if (!found.reel) return std::nullopt;
    SuperSymbolInfo info = supers.GetSuperSymbol(*found.reel, found.segment);
    return std::pair{std::move(info.name), SuperMovieEntry{*found.reel, found.segment, info.size}};
}

// A super symbol is known by its indicator's cell, so several award cells of one block enter it
// once. The size is not compared. False tells the caller that it was there already.
bool EnterOnce(List<SuperMovieEntry>& entries, const SuperMovieEntry& entry) {
    for (const SuperMovieEntry& entered : entries)
        if (entered.reel == entry.reel && entered.segment == entry.segment) return false;
    entries.push_back(entry);
    return true;
}

// Fails where the main states have no pan state, so starting, advancing and ending a pan need
// AddPanState first. PanSuperSymbols does without one and returns 0.
PanClock& PanClockOf(Game& game) {
    return Require(game.MainStates.Find("pan").get(), "the pan state").Ext<PanClock>();
}

void StartPan(Game& game) {
    PanClock& clock = PanClockOf(game);
    clock.panTimer = game.Now();
    // Setting this at all is what marks the pan as begun for PanSuperSymbols.
    clock.panDelta = 0;
}

void AdvancePan(Game& game) {
    PanClock& clock = PanClockOf(game);
    // Capped at the duration, so a late frame cannot carry the art too far: 650 elapsed of 500
    // gives 500. A clock that was never started counts as 0 elapsed.
    clock.panDelta = std::min(game.Now() - clock.panTimer.value_or(game.Now()), clock.PanDuration);
}

void EndPan(Game& game) {
    PanClock& clock = PanClockOf(game);
    clock.panTimer = 0;
    // Ends at the full duration even when the state is left early, so later drawing shows the
    // finished pan and not a stop halfway.
    clock.panDelta = clock.PanDuration;
}

namespace {

// The state after a full pan, kept on the state for its body.
struct PanNext {
    std::string (*next)(Game& game) = nullptr;
};

Ref<State> Pan(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    // Advanced after the drawing, so the first frame shows the art unshifted. The full offset is
    // reached here at the end of a frame and is first drawn by whatever follows.
    AdvancePan(game);
    const PanClock& clock = self.Ext<PanClock>();
    // The next state is asked for only when the pan is complete. Until then the state names itself
    // and runs again.
    return self.DeriveNextState(*clock.panDelta >= clock.PanDuration ? self.Ext<PanNext>().next(game) : std::string("pan"));
}

void StartPanState(State& self, State*) {
    StartPan(self.game);
}

void EndPanState(State& self, State*) {
    EndPan(self.game);
}

}  // namespace

// Here `next` must not be null, as Pan calls it unchecked. The name "pan" is also the key by which
// PanClockOf and PanSuperSymbols find the clock.
void AddPanState(Game& game, std::string (*next)(Game& game)) {
    const Ref<State> pan = game.Make<State>("pan");
    pan->exec = Pan;
    pan->OnStateStart = StartPanState;
    pan->OnStateEnd = EndPanState;
    pan->Ext<PanNext>().next = next;
    game.MainStates.Add(pan);
}

}  // namespace rw
