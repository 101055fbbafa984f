// The super-symbol helpers: decoding, the indicator search, visible rows, the win test, break-up and revert; and the at-rest
// drawing of super-symbol art with its panning.
#include "features/SUPERSYMBOLS/SuperSymbols.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/Library/HostAnswers.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "host/Host.h"

namespace rw {

// While it draws the cells, whose drawing draws the super symbols over them in turn: not this one again.
struct DrawingOwnSymbol {
    bool drawing = false;
};

void DrawRestingSuperSymbol(Game& game, int reel, int row, const SuperSymbolInfo& info) {
    GameStage& stage = *game.Stage;
    Symbol& symbol = *game.Symbol;
    if (stage.SpriteExists(info.name) || stage.MovieExists(info.name)) return symbol.Ext<SuperDraw>().Draw(reel, row, info.name, info.size);
    const VisibleRows visible = Supers(game).CountVisibleSuperSegments(reel, row, info.size);
    const std::string name = stage.GetSymbolName(info.symbol);
    bool& drawing = symbol.Ext<DrawingOwnSymbol>().drawing;
    drawing = true;
    for (int column = reel; column < reel + info.size.width && column <= stage.GetReelCount(); ++column)
        for (int cell = visible.first; cell < visible.first + visible.count && cell <= stage.GetSegmentCount(column); ++cell)
            symbol.Draw(column, cell, name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    drawing = false;
}

SuperSpinner& SuperSpinnerOf(Game& game) {
    return Require(game.Ext<SuperSymbolGame>().spinner.get(), "SuperSpinner");
}

const std::map<int, std::map<int, int>>& BigReelReplacementOf(Game& game, Act& act) {
    const SuperSymbolAct* fields = act.FindExt<SuperSymbolAct>();
    if (!fields || !fields->BigReelReplacement)
        Fail("the {} stage's act {} has no BigReelReplacement, which its super symbols need", game.StageName(), game.Utility().CurrentAct);
    return *fields->BigReelReplacement;
}

namespace {

int RowsOf(Game& game, int reel) {
    return game.Utility().VisibleSymbols[reel].size();
}

// The cell of a matrix triple: a negative row is in Above, one past the window in Below.
int& CellOf(Game& game, int reel, int row) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    if (row < 0) return grid.Above[reel][-row];
    const int rows = grid[reel].size();
    if (row > rows) return grid.Below[reel][row - rows];
    return grid[reel][row];
}

std::pair<int, bool> IsAbove(Game&, int row) {
    return {std::abs(row), row < 0};
}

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

bool IsSuperSymbol(Game& game, int reel, int row) {
    return Supers(game).IsIndicator(CellOf(game, reel, row));
}

SuperSymbolInfo Decode(Game& game, int value) {
    const std::string digits = std::to_string(value);
    if (digits.size() < 3) Fail("{} is no super symbol: its digits are the width, the height and the symbol", value);
    SuperSymbolInfo info;
    info.size = {digits[0] - '0', digits[1] - '0'};
    info.symbol = std::stoi(digits.substr(2));
    const std::string symbol = game.Stage->GetSymbolName(info.symbol);
    info.name = Supers(game).UseMultipleMovies ? Cat(symbol, "_", info.size.width, "x", info.size.height) : Cat(symbol, "_SS");
    return info;
}

// Asked at every super symbol drawn: the names are the stage's, so they are kept while it names its symbols as its evaluator.
SuperSymbolInfo GetSuperSymbolByIndex(Game& game, int value) {
    GameStage& stage = *game.Stage;
    host::Evaluator* const evaluator = game.host.evaluator;
    if (!evaluator || !AsksEvaluatorForNames(stage) || !AsksEvaluatorForAttributes(stage)) return Decode(game, value);
    SuperSymbols& supers = Supers(game);
    SuperSymbols::Decoded& decoded = supers.decoded;
    const std::uint64_t symbols = evaluator->SymbolGeneration();
    if (decoded.stage != &stage || decoded.symbols != symbols || decoded.multipleMovies != supers.UseMultipleMovies)
        decoded = {.stage = &stage, .symbols = symbols, .multipleMovies = supers.UseMultipleMovies};
    for (const auto& [known, info] : decoded.infos)
        if (known == value) return info;
    return decoded.infos.emplace_back(value, Decode(game, value)).second;
}

// A broken-up super symbol still decodes at its indicator: the saved index attributes hold it.
SuperSymbolInfo GetSuperSymbol(Game& game, int reel, int row) {
    SuperSymbols& supers = Supers(game);
    int value = CellOf(game, reel, row);
    if (value <= supers.SuperSymbolFillerIndex) {
        VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
        if (auto* stacks = attributes.StacksOfStage()) {
            const auto found = stacks->find(&CellFieldOf<&SymbolCell::index>());
            if (found != stacks->end() && !found->second.empty())
                if (const std::any* saved = FindCell(found->second.back(), reel, std::abs(row)))
                    if (const int* index = std::any_cast<int>(saved)) value = *index;
        }
    }
    return supers.GetSuperSymbolByIndex(value);
}

IndicatorCell FindSuperSymbolIndicator(Game& game, int reel, int row, const Matrix& matrix, const Matrix* above) {
    const SuperSymbols& supers = Supers(game);
    const int start = matrix[reel][row];
    if (supers.IsIndicator(start)) return {reel, row};
    if (!supers.IsFiller(start)) return {};
    const char digit = supers.ReelDigit(reel);
    // Rows of the matrix upward, then once through the rows above it.
    const auto search = [&](const Matrix& grid, int fromRow, int sign) -> IndicatorCell {
        for (int r = fromRow; r >= 1; --r)
            for (int column = reel; column >= 1 && supers.ReelDigit(column) == digit; --column) {
                const int* value = FindCell(grid, column, r);
                if (!value) break;
                if (supers.IsIndicator(*value)) return {column, sign * r};
                if (!supers.IsFiller(*value)) break;
            }
        return {};
    };
    if (IndicatorCell found = search(matrix, row, 1); found.reel) return found;
    if (above && above->Has(1)) return search(*above, (*above)[1].size(), -1);
    return {};
}

VisibleRows CountVisibleSuperSegments(Game& game, int reel, int row, SuperSize size) {
    const int n = RowsOf(game, reel);
    VisibleRows rows;
    if (row >= 1)
        rows = {n - row + 1, row};
    else
        rows = {size.height - (n + row) - 1, 1};
    rows.count = std::min(rows.count, size.height);
    return rows;
}

bool CheckVisiblePortion(Game& game, int reel, int row, const Matrix& matrix, const Matrix* above, double ratio) {
    SuperSymbols& supers = Supers(game);
    const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, matrix, above);
    if (!found.reel) return false;
    const int height = supers.GetSuperSymbol(*found.reel, found.segment).size.height;
    int visible;
    if (found.segment < 0)
        visible = height - ((above ? (*above)[*found.reel].size() : 0) + found.segment + 1);
    else
        visible = std::min(matrix[*found.reel].size() - found.segment + 1, height);
    return static_cast<double>(visible) / height > ratio;
}

bool CheckAnimateMatrix(Game& game, int reel, int row, SuperSize size) {
    const auto results = game.GameResults.find(game.StageName());
    if (results == game.GameResults.end() || results->second.acts.empty()) return false;
    const Act& act = game.CurrentAct();
    const int n = RowsOf(game, reel);
    const int first = row >= 1 ? row : 1;
    const int last = row >= 1 ? std::min(row + size.height - 1, n) : size.height - (n + row) - 1;
    for (const Award& award : act.awards)
        for (const host::Cell& cell : award.involved) {
            const int r = cell.reel + 1, s = cell.segment + 1;
            if (r >= reel && r <= reel + size.width - 1 && s >= first && s <= last) return true;
        }
    return false;
}

bool OverRideSuperSymboltoSymbol(Game&, int visibleRows, SuperSize size) {
    return visibleRows < size.height;
}

void EmptyHiddenTable(Game& game) {
    game.HiddenSSTable.clear();
    for (int reel = 1; reel <= game.Utility().VisibleSymbols.size(); ++reel) game.HiddenSSTable[reel];
}

BrokenSuperSymbols BreakUp(Game& game, bool override, KeepsWhole keepsWhole) {
    SuperSymbols& supers = Supers(game);
    StageUtility& utility = game.Utility();
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    EmptyHiddenTable(game);

    // Saved, then put back, so that the cells keep their symbols until they are broken up.
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    const Grid<SymbolCell> before = cells;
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
            const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, grid, &grid.Above);
            if (!found.reel) continue;
            const SuperSymbolInfo info = supers.GetSuperSymbol(*found.reel, found.segment);
            if (keepsWhole && keepsWhole(game, info)) continue;
            const VisibleRows visible = supers.CountVisibleSuperSegments(*found.reel, found.segment, info.size);
            const bool wild = game.Stage->CheckSymbolAttr(info.symbol, "Wild");
            const bool breaks = supers.CheckAnimateMatrix(*found.reel, found.segment, info.size) &&
                                (override || (supers.OverRideSuperSymboltoSymbol(visible.count, info.size) &&
                                              (!wild || supers.ReplaceWildsInPartialSuperSymbols)));
            if (!breaks) continue;
            const std::string name = game.Stage->GetSymbolName(info.symbol);
            broken.locations.push_back({*found.reel, visible.first, {info.size.width, visible.count}});
            for (int r = *found.reel; r <= *found.reel + info.size.width - 1 && r <= grid.size(); ++r)
                for (int s = visible.first; s <= visible.first + visible.count - 1 && s <= grid[r].size(); ++s) {
                    cells[r][s].index = info.symbol;
                    cells[r][s].name = name;
                    grid[r][s] = info.symbol;
                    broken.cells.push_back({r, s});
                }
            if (visible.first == 1) game.HiddenSSTable[*found.reel][found.segment] = true;
        }
    if (broken.empty()) supers.RevertSuperSymbols();
    return broken;
}

BrokenSuperSymbols ReplaceSuperSymbols(Game& game, bool override) {
    return BreakUp(game, override, nullptr);
}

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
    const SuperSymbols::DividerSize& override = Supers(game).OverrideDividerSize;
    if (override.width != 0) return {override.width, override.height};
    return {width, height};
}

struct Placement {
    Point position;
    double W = 0, H = 0, SW = 0, SH = 0;
};

Placement Place(Game& game, int reel, int row, SuperSize size, SuperSize art, std::pair<double, double> divider) {
    const Settings& settings = ActiveSettings(game);
    const int n = RowsOf(game, reel);
    Placement place;
    const CellPoint& cell = settings.Cell(reel, row >= 1 ? row : -row);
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

SuperSourceRect GetSuperSymbolSourceRect(Game& game, int reel, int row, SuperSize size) {
    SuperSymbols& supers = Supers(game);
    const Settings& settings = ActiveSettings(game);
    const SuperSize art = supers.ArtSize(game, size);
    SuperSourceRect result;
    result.pan = supers.PanSuperSymbols(reel, row);
    Placement place = Place(game, reel, row, size, art, ArtDivider(game, settings.dividerWidth, settings.dividerHeight));
    result.scale = {place.W / place.SW, place.H / place.SH};
    const double bridge = XBridgeScale(game);
    place.SW /= bridge, place.SH /= bridge;

    const auto [top, bottom] = WindowOf(game, reel);
    const double dTop = top - place.position.y, dBottom = bottom - place.position.y;
    result.position = place.position;
    if (dTop > 0 && dTop < place.H) {
        const double p = (place.H - dTop) / place.H;
        result.source = Rect{0, place.SH - p * place.SH + result.pan, place.SW, place.SH + result.pan};
        result.position->y = place.position.y + place.H - p * place.H;
    } else if (dBottom > 0 && dBottom < place.H) {
        result.source = Rect{0, result.pan, place.SW, dBottom * place.SH / place.H + result.pan};
    } else if (dBottom <= 0 || dTop >= place.H) {
        result.position.reset();
    }
    return result;
}

void DrawSuperSymbolDim(Game& game, int reel, int row, SuperSize size, const Tint& color) {
    const Settings& settings = ActiveSettings(game);
    const VisibleRows visible = Supers(game).CountVisibleSuperSegments(reel, row, size);
    if (visible.count <= 0) return;
    const CellPoint& cell = settings.Cell(reel, visible.first);
    const double width = size.width * settings.symbolWidth + (size.width - 1) * settings.dividerWidth;
    const double height = visible.count * settings.symbolHeight + (visible.count - 1) * settings.dividerHeight;
    game.Slot->DrawSprite("common_Dim", cell.x, cell.y, game.Layer("WinBox"), color, nullptr, std::ceil(width), std::ceil(height));
}

void DrawPanningMask(Game& game, int reel, int row, SuperSize size, int layer, bool asMovie) {
    const Settings& settings = ActiveSettings(game);
    const int n = RowsOf(game, reel), h = size.height;
    int rows = h;
    if (row < 0)
        rows = std::min(h - (n + row + 1), h);
    else if (n - row + 1 < h)
        rows = std::min(n - row + 1, h);
    host::Scenes& scenes = LayoutScenes(game);
    const SuperSize art = Supers(game).ArtSize(game, size);
    const Placement place = Place(game, reel, row, size, art,
                                  ArtDivider(game, scenes.GetSceneInt("DIVIDER", "WIDTH"), scenes.GetSceneInt("DIVIDER", "HEIGHT")));
    const int symbol = h > 1 ? Supers(game).GetSuperSymbol(reel, row).symbol : CellOf(game, reel, row);
    const double maskHeight = rows * settings.symbolHeight + (rows - 1) * settings.dividerHeight;
    const auto [top, bottom] = WindowOf(game, reel);
    const double dTop = top - place.position.y, dBottom = bottom - place.position.y;
    double y = place.position.y;
    if (dTop > 0 && dTop < maskHeight)
        y = top;
    else if (dBottom <= 0 || dTop >= maskHeight)
        return;
    GameStage& stage = *game.Stage;
    std::string mask = Cat(stage.GetSymbolName(symbol), "_", size.width, "x", size.height, "_Mask");
    if (!stage.MovieExists(mask)) mask = "Panning_Mask";
    const double scaleX = place.W / place.SW, scaleY = maskHeight / place.SH;
    if (asMovie) {
        stage.DrawMovie(mask, place.position.x, y, layer, scaleX, scaleY, {}, nullptr);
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

double PanDistance(Game& game, int reel, int row, SuperSize size, SuperSize art) {
    const int n = RowsOf(game, reel);
    const int rows = row > 0 ? std::max(0, size.height - (n - row) - 1) : -((n + row) + 1);
    return static_cast<double>(rows) * art.height / size.height;
}

PanDecision ShouldSymbolPan(Game& game, int reel, int row, SuperSize size, SuperSize, double distance) {
    SuperSymbols& supers = Supers(game);
    const int symbol = supers.GetSuperSymbol(reel, row).symbol;
    if (supers.SuperSymbolPanningOuts(symbol) || !supers.CheckAnimateMatrix(reel, row, size)) distance = 0;
    return {distance, symbol};
}

bool SuperSymbolPanningOuts(Game&, int symbol) {
    return symbol == 0 || symbol == 1;
}

const Tree& SizeEntry(const Tree& position, SuperSize size) {
    return position.At(Cat(size.width, "X", size.height));
}

SymbolPan CheckSymbolPan(Game& game, int reel, int row) {
    SuperSymbols& supers = Supers(game);
    const SuperSymbolInfo info = supers.GetSuperSymbol(reel, row);
    SymbolPan pan{.size = info.size, .symbol = info.symbol, .art = supers.ArtSize(game, info.size)};
    const PanDecision decision = supers.ShouldSymbolPan(reel, row, info.size, pan.art, supers.PanDistance(reel, row, info.size, pan.art));
    pan.distance = decision.distance;
    pan.symbol = decision.symbol;
    const Tree& position = PanOffsets(game).At(row <= 0 ? "TOP" : "BOTTOM");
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
    const int rows = std::abs(static_cast<int>(std::floor(distance * pan.size.height / pan.art.height)));
    double nudge = 0;
    if (rows > 0) nudge = SizeEntry(position, pan.size).At(Cat("PAN_", rows)).Number(game.Stage->GetSymbolName(pan.symbol), 0);
    if (position.Is("USE_DEFAULT", "FALSE")) distance = 0;
    const Ref<State> state = game.MainStates.Find("pan");
    const PanClock* clock = state ? state->FindExt<PanClock>() : nullptr;
    if (!clock || !clock->panDelta || clock->PanDuration <= 0) return 0;
    return (distance * ActiveSettings(game).symbolImageHeight + nudge) * *clock->panDelta / clock->PanDuration;
}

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

// An indicator's cell at rest draws its whole super symbol as well, clipped to the window.
void DrawSuperSymbolOver(Symbol& self, int reel, int row, const int* shown) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (!supers.On() || self.Ext<DrawingOwnSymbol>().drawing) return;
    // Asked at every standing cell: while the test is the library's own, the cell's value is read in place, as the pass
    // gives it where it knows it.
    const bool indicator = supers.IsSuperSymbol.IsPlain(&IsSuperSymbol) ? supers.IsIndicator(shown ? *shown : CellOf(game, reel, row))
                                                                        : supers.IsSuperSymbol(reel, row);
    if (indicator) DrawRestingSuperSymbol(game, reel, row, supers.GetSuperSymbol(reel, row));
}

// The cells that DrawSuperSymbolOver may draw over in a pass: while the test is the library's own, only the indicators, and
// none while the game has no super symbols.
std::optional<int> SuperSymbolsFrom(Symbol& self) {
    SuperSymbols& supers = Supers(self.game);
    if (!supers.On()) return std::numeric_limits<int>::max();
    if (!supers.IsSuperSymbol.IsPlain(&IsSuperSymbol)) return std::nullopt;
    return supers.SuperSymbolIndex;
}

void ReadSettings(SuperSymbols& supers, host::Scenes& scenes) {
    supers.SuperSymbolIndex = scenes.GetSceneInt("SUPERSYMBOLS", "INDICATOR_INDEX");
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

void Load(Game& game) {
    SuperSymbols& supers = Supers(game);
    ReadSettings(supers, LayoutScenes(game));
    supers.IsAbove = IsAbove;
    supers.IsBelow = IsBelow;
    supers.GetSuperSymbolTable = GetSuperSymbolTable;
    supers.IsSuperSymbol = IsSuperSymbol;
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
    game.HiddenSSTable.clear();

    Symbol& symbol = *game.Symbol;
    GiveSuperDrawing(symbol);
    DrawOverCells(symbol, DrawSuperSymbolOver, SuperSymbolsFrom);
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace

BrokenSuperSymbols BreakUpSuperSymbols(Game& game, bool override, KeepsWhole keepsWhole) {
    return BreakUp(game, override, keepsWhole);
}

std::optional<int> ShownSymbol(Game& game, const host::Cell& cell) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const int* const value = FindCell(grid, cell.reel + 1, cell.segment + 1);
    if (!value) return std::nullopt;
    SuperSymbols& supers = Supers(game);
    if (*value < supers.SuperSymbolFillerIndex) return *value;
    const IndicatorCell found = supers.FindSuperSymbolIndicator(cell.reel + 1, cell.segment + 1, grid, &grid.Above);
    return found.reel ? std::optional(supers.GetSuperSymbol(*found.reel, found.segment).symbol) : std::nullopt;
}

int SuperWinBannerCount(Game& game, const host::Award& award) {
    int count = 0;
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        // A grouped award starts its second line back at a lower reel.
        if (position > 1 && cell.reel < award.involved[position - 1].reel) break;
        const std::optional<int> symbol = ShownSymbol(game, cell);
        if (!symbol) continue;
        count += game.Symbol->Attr(*symbol, "Split") || game.Symbol->Attr(*symbol, "Wild") ? 2 : 1;
    }
    return count;
}

SuperWinBox SuperWinBoxOf(Game& game, int symbol, int reel, int segment, bool split) {
    SuperSymbols& supers = Supers(game);
    if (symbol < supers.SuperSymbolFillerIndex) return {symbol, split};
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, segment, grid, &grid.Above);
    if (found.reel) symbol = supers.GetSuperSymbol(*found.reel, found.segment).symbol;
    const host::Award* const award = game.CurrentAward();
    return {symbol, split || (award && game.Symbol->Attr(award->type, "Major") && game.Symbol->Attr(symbol, "Wild"))};
}

}  // namespace rw
