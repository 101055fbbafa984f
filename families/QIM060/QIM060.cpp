// What the super-symbol families share: single-source art, the bell's dims, the hidden table set aside under pop-ups, the
// utility records' matrices and the rows above the reels.
#include "families/QIM060/QIM060.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Null stands for a cell that the visible grid lacks, so callers test the pointer before they read
// it. The lookup uses the utility of the stage in play.
const int* VisibleAt(Game& game, int reel, int segment) {
    return FindCell(game.Utility().VisibleSymbols, reel, segment);
}

// One matching attribute from the game's list is enough; with an empty list no symbol qualifies.
bool HasSingleSourceAttribute(Game& game, std::optional<int> symbol) {
    for (const std::string& attribute : game.Ext<SingleSourceArt>().attributes)
        if (game.Symbol->Attr(symbol, attribute)) return true;
    return false;
}

std::string VisibleName(Game& game, int reel, int segment) {
    const int* const symbol = VisibleAt(game, reel, segment);
    return symbol ? game.Stage->GetSymbolName(*symbol) : std::string();
}

// The offset is zero both when the symbol has no entry and when its entry leaves this kind of
// offset unset. Statics and movies have separate offsets: the 4X6 settings shift the "FG" movie by
// -100, -74 and leave its static in place.
Point OffsetOf(Game& game, std::string_view name, bool animation) {
    const Settings& settings = ActiveSettings(game);
    const auto entry = settings.symbolOffsets.find(name);
    if (entry == settings.symbolOffsets.end()) return {};
    return (animation ? entry->second.animationOffset : entry->second.offset).value_or(Point{});
}

bool ZoomOn(Game& game) {
    return game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM");
}

}  // namespace

// The points are unset, not zeroed. The message area and `creditsSummary` are left alone, so a
// settings module has to deal with those itself.
void WithoutMeterPoints(Settings& settings) {
    settings.leftGauge = settings.rightGauge = std::nullopt;
    settings.creditDisplay = settings.creditMeter = settings.creditLabel = std::nullopt;
    settings.winDisplay = settings.winMeter = settings.winLabel = std::nullopt;
    settings.betDisplay = settings.betMeter = settings.betLabel = std::nullopt;
    settings.informationMeter = std::nullopt;
}

void ThreeRowSuperSymbolPanel(Settings& settings, host::Scenes& scenes) {
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneX("REELS_TOP_LEFT", "Y")};
    WithoutMeterPoints(settings);
    settings.messageArea = MessageAreas{{125, 780}, {720, 780}, {1287, 780}};
    settings.doubleUpButton = PanelPoint{118, 819};
    settings.denomButton = PanelPoint{1304, 819};
}

// `UseMultipleMovies` overrules the attribute for every symbol. Code that only needs to know
// whether a symbol belongs to the single-source kind asks HasSingleSourceAttribute instead, as
// DrawCell does first.
bool TakesSingleSourceArt(Game& game, std::optional<int> symbol) {
    return !Supers(game).UseMultipleMovies && HasSingleSourceAttribute(game, symbol);
}

bool CellTakesSingleSourceArt(Game& game, int reel, int segment) {
    const int* const symbol = VisibleAt(game, reel, segment);
    return symbol && TakesSingleSourceArt(game, *symbol);
}

// The scale that shrinks one picture of a whole block to a single cell. The block is as many cells
// across and down as the reel has rows, with a gap between neighbours. With 4 rows, 196 x 148 art
// and gaps of 4, the picture is 796 x 604, so a cell 196 wide gives a horizontal scale of about
// 0.246.
Point SingleSourceScale(Game& game, int reel) {
    host::Scenes& scenes = LayoutScenes(game);
    const Settings& settings = ActiveSettings(game);
    int across = game.Stage->GetSegmentCount(reel), down = across;
    // A layout that gives a source width replaces the square block with its own count of cells; a
    // width of 0 keeps the square.
    if (const int width = scenes.GetSceneInt("SS_SOURCE_SIZE", "WIDTH"); width != 0)
        across = width, down = scenes.GetSceneInt("SS_SOURCE_SIZE", "HEIGHT");
    const SuperSymbols::DividerSize& override = Supers(game).OverrideDividerSize;
    const double gapX = override.width != 0 ? override.width : scenes.GetSceneInt("DIVIDER", "WIDTH");
    const double gapY = override.width != 0 ? override.height : scenes.GetSceneInt("DIVIDER", "HEIGHT");
    const double width = across * settings.symbolImageWidth + gapX * (across - 1);
    const double height = down * settings.symbolImageHeight + gapY * (down - 1);
    return {settings.symbolWidth / width, settings.symbolHeight / height};
}

// Returns the point where the cell's own sprite was drawn. An empty result means that the cell had
// no static of its own, whether its super symbol was drawn in its place or nothing was.
std::optional<Point> DrawCell(Symbol& self, int reel, int segment, std::string_view sprite, int layer, double scale) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int* const symbol = VisibleAt(game, reel, segment);
    // The sprite is looked up by its plain name, before "_SS" is added. A symbol with a
    // single-source attribute therefore passes without a plain sprite, which would otherwise send
    // it to the super-symbol branch.
    if (stage.SpriteExists(sprite) || (symbol && HasSingleSourceAttribute(game, *symbol))) {
        const Settings& settings = ActiveSettings(game);
        // The offset follows the symbol visible in the cell, not the sprite asked for, so a
        // different sprite drawn there is shifted in the same way.
        const Point offset = OffsetOf(game, VisibleName(game, reel, segment), false);
        Point size{settings.horizontalSymbolScale, settings.verticalSymbolScale};
        std::string name(sprite);
        if (symbol && TakesSingleSourceArt(game, *symbol)) {
            size = SingleSourceScale(game, reel);
            name += "_SS";
        }
        const CellPoint& cell = settings.Cell(reel, segment);
        const Point at{cell.x + offset.x, cell.y + offset.y};
        stage.DrawSprite(name, at.x, at.y, layer, {}, nullptr, size.x * scale, size.y * scale);
        return at;
    }
    SuperSymbols& supers = Supers(game);
    if (!supers.IsSuperSymbol(reel, segment)) return std::nullopt;
    const SuperSymbolInfo info = supers.GetSuperSymbol(reel, segment);
    if (!info.name.empty()) self.Ext<SuperDraw>().Draw(reel, segment, info.name, info.size);
    return std::nullopt;
}

// Draws the cell's movie, then its super symbol if it has one, and returns whether the animation
// is still running. The position adds up the cell, the settings' general offset, the symbol's
// offset and the movie's own properties.
bool AnimateCell(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, int layer, std::optional<double> scaleX,
                 std::optional<double> scaleY, std::optional<double> x, std::optional<double> y, double sourceScale) {
    Game& game = self.game;
    // A reference to the flag kept on the symbol, so each assignment below also changes what other
    // readers of that extension see.
    bool& animating = self.Ext<SuperSymbolCells>().isAnimating;
    animating = true;
    const Settings& settings = ActiveSettings(game);
    const AssetProperties properties = self.GetAnimationProperties(movie);
    const Point offset = OffsetOf(game, VisibleName(game, reel, segment), true);
    const CellPoint& cell = settings.Cell(reel, segment);
    double px = cell.x + settings.symbolAnimationOffset.x + offset.x + properties.x;
    double py = cell.y + settings.symbolAnimationOffset.y + offset.y + properties.y;
    // An oversize movie starts half a cell further left and up: 98 and 74 for a cell of 196 x 148.
    if (oversize) px -= settings.symbolWidth / 2, py -= settings.symbolHeight / 2;
    Point scale{properties.scaleX, properties.scaleY};
    // The single-source scale replaces the one from the movie's properties, while the shift from
    // those properties, already added, stays.
    if (CellTakesSingleSourceArt(game, reel, segment)) {
        scale = SingleSourceScale(game, reel);
        scale = {scale.x * sourceScale, scale.y * sourceScale};
    }
    // On each axis the caller's scale and shift work as a pair: if either is absent, neither is
    // used. Oversize movies ignore both pairs.
    if (!oversize && scaleX && x) scale.x *= *scaleX, px += *x;
    if (!oversize && scaleY && y) scale.y *= *scaleY, py += *y;
    GameStage& stage = *game.Stage;
    stage.DrawMovie(movie, px, py, layer, scale.x, scale.y, {}, nullptr);
    if (stage.MovieIsDone(movie)) animating = false;
    SuperSymbols& supers = Supers(game);
    // The super symbol's answer replaces the one from the cell's movie, so a block still playing
    // keeps the cell animating after its own movie is done.
    if (supers.IsSuperSymbol(reel, segment)) {
        const SuperSymbolInfo info = supers.GetSuperSymbol(reel, segment);
        animating = self.Ext<SuperDraw>().Animate(reel, segment, info.name, info.size);
    }
    return animating;
}

namespace {

// Indicator and filler cells are dimmed with their block, never one by one.
bool SymbolShouldDim(Bell& self, int reel, int segment) {
    // Symbol indices from `SuperSymbolFillerIndex` upward are left out. A cell missing from the
    // grid also answers false.
    Game& game = self.game;
    const int* const symbol = VisibleAt(game, reel, segment);
    return symbol && !game.Symbol->Attr(*symbol, "Bonus") && *symbol < Supers(game).SuperSymbolFillerIndex;
}

// Several cells of one block lead to the same indicator, and the dim runs the search again on each
// drawing. Skipping known cells keeps one entry a block; otherwise the table would grow and the
// block be dimmed repeatedly.
void AddSuperSymbol(Bell& self, int reel, int segment, SuperSize size) {
    List<SuperMovieEntry>& table = self.Ext<SuperSymbolBell>().SuperSymbolTable;
    for (const SuperMovieEntry& entry : table)
        if (entry.reel == reel && entry.segment == segment) return;
    table.push_back({reel, segment, size});
}

// The table outlives single drawings, so it is emptied at each start, or blocks from an earlier
// spin would still be dimmed. It is cleared before the state's own start, which may then add
// entries.
void EmptyTable(Previous<&State::OnStateStart> previous, State& state, State* last) {
    state.Ext<SuperSymbolBell>().SuperSymbolTable.clear();
    previous(state, last);
}

host::Color DimColor(Bell& self) {
    Game& game = self.game;
    return self.GetDimColor(game.Now() - game.Utility().timer);
}

}  // namespace

void InstallSuperSymbolBell(Bell& bell) {
    bell.SymbolShouldDim = SymbolShouldDim;
    bell.Ext<SuperSymbolBell>().AddSuperSymbol = AddSuperSymbol;
    bell.OnStateStart.Wrap(EmptyTable);
}

// Drawn at scale 1 from the reels' top left corner, so the art itself has to cover the reels. The
// caller checks that the sprite exists, as DrawDim of the main bell does.
void DrawReelFade(Bell& self, int layer) {
    Game& game = self.game;
    const Point at = ActiveSettings(game).reelStripStart;
    game.Stage->DrawSprite("ReelFade", at.x, at.y, layer, DimColor(self), nullptr, 1, 1);
}

// The static goes one layer above the one that DimWholeArea uses for its dim. With the smart loop
// set in the layout, the loop is drawn instead of the static.
void DrawBrightCell(Bell& self, int reel, int segment) {
    Game& game = self.game;
    if (game.LYT.IsSet("PRESENTATION.BELL.DRAW_SMART_LOOP")) {
        self.DrawSmartLoop(reel, segment);
        return;
    }
    if (const SymbolCell* const cell = FindCell(game.Utility().SymbolAttr(), reel, segment))
        game.Symbol->Draw(reel, segment, cell->name, game.Layer("ReelFade") + 1);
}

void DimWholeArea(Bell& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    // The row count comes from the first reel and stands for all reels. The size check avoids
    // reading that reel when there is none.
    const int reels = settings.reel.size(), rows = reels > 0 ? settings.reel[1].size() : 0;
    const double width = settings.symbolWidth * reels + settings.dividerWidth * (reels - 1);
    const double height = settings.symbolHeight * rows + settings.dividerHeight * (rows - 1);
    // Six reels of four 196 x 148 cells without dividers make 1176 x 592, hence scales of 294 and
    // 148; fractions are rounded up. No fade colour is passed here, unlike in the other two dims.
    game.Slot->DrawSprite("common_Dim", settings.reelStripStart.x, settings.reelStripStart.y, game.Layer("ReelFade"), {}, nullptr,
                          std::ceil(width / 4), std::ceil(height / 4));
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell&) {
        if (!self.SymbolShouldDim(reel, segment)) DrawBrightCell(self, reel, segment);
    });
}

void DimCellByCell(Bell& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    // Taken once, so that single cells and whole blocks share the same shade within one drawing.
    const host::Color color = DimColor(self);
    const int layer = game.Layer("WinBox");
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell&) {
        if (!self.SymbolShouldDim(reel, segment)) return;
        const CellPoint& cell = settings.Cell(reel, segment);
        game.Slot->DrawSprite("common_Dim", cell.x, cell.y, layer, color, nullptr, std::ceil(settings.symbolWidth / 4),
                              std::ceil(cell.height.value_or(settings.symbolHeight) / 4));
    });
    // A block whose indicator lies above the reels is not found here, so it stays bright.
    SuperSymbols& supers = Supers(game);
    SuperSymbolBell& bell = self.Ext<SuperSymbolBell>();
    const VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    // Every visible cell is searched for an indicator, since a block may show only filler cells.
    // The blocks are collected first and drawn afterwards from the table, once each.
    for (int reel = 1; reel <= grid.size(); ++reel)
        for (int segment = 1; segment <= grid[reel].size(); ++segment) {
            const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, segment, grid, nullptr);
            if (!found.reel) continue;
            bell.AddSuperSymbol(*found.reel, found.segment, supers.GetSuperSymbol(*found.reel, found.segment).size);
        }
    for (const SuperMovieEntry& entry : bell.SuperSymbolTable) supers.DrawSuperSymbolDim(entry.reel, entry.segment, entry.size, color);
}

// What happens to the super symbols depends on the next state. The meter rollup and the return
// from the bonus clear the cells' indices and names; the level-up and the paytable may set the
// hidden table aside; any other state, or none, reverts the super symbols.
void ParkHiddenTable(WinCycle& self, const State* next, bool underZoom) {
    Game& game = self.game;
    const std::string_view name = next ? std::string_view(next->Name) : std::string_view();
    if (name == "freeSpinMeterRollup" || name == "returnFromBonus") {
        game.VisibleSymbolAttr->ClearAttribState(CellFieldOf<&SymbolCell::index>());
        game.VisibleSymbolAttr->ClearAttribState(CellFieldOf<&SymbolCell::name>());
    } else if (name != "levelUp" && name != "paytable") {
        Supers(game).RevertSuperSymbols();
    } else if (underZoom || !ZoomOn(game)) {
        // The exchange leaves the game's table empty, so the hidden statics show under the pop-up,
        // while the stored copy waits for RestoreParkedTable.
        self.Ext<SuperSymbolWinCycle>().StoredHiddenSSTable = std::exchange(game.HiddenSSTable, {});
    }
}

// Only the level-up gives the table back; after the paytable the statics of the hidden super symbols stay shown.
void RestoreParkedTable(WinCycle& self, const State* last, bool underZoom) {
    Game& game = self.game;
    // The zoom test mirrors the one in ParkHiddenTable. With the zoom on and `underZoom` false
    // nothing was parked, and restoring would bring back an older table.
    if (!last || last->Name != "levelUp" || (!underZoom && ZoomOn(game))) return;
    game.HiddenSSTable = self.Ext<SuperSymbolWinCycle>().StoredHiddenSSTable;
}

namespace {

// Clears the three matrices together, over the reels and rows of the stage in play. Grow adds the
// entries that are not there yet, so the sizes given at installation need not match the reels.
void ClearAnimateMatrix(StageUtility& self) {
    Game& game = self.game;
    SuperSymbolUtility& matrices = self.Ext<SuperSymbolUtility>();
    const int reels = game.Stage->GetReelCount();
    for (int reel = 1; reel <= reels; ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            self.AnimateMatrix.Grow(reel).Grow(segment) = false;
            matrices.BigAnimateMatrix.Grow(reel).Grow(segment) = false;
            matrices.AboveAnimateMatrix.Grow(reel).Grow(segment) = false;
        }
}

}  // namespace

// Run once for each utility, as the main and the bonus stage keep matrices of their own.
// `BigReelAbove` is not prepared here; FillSuperSymbolAboveMatrix builds it.
void InstallSuperSymbolUtility(StageUtility& utility) {
    SuperSymbolUtility& matrices = utility.Ext<SuperSymbolUtility>();
    matrices.BigAnimateMatrix = Grid<bool>::Filled(6);
    matrices.AboveAnimateMatrix = Grid<bool>::Filled(6);
    matrices.BigSymbols = Grid<int>::Filled(4);
    utility.ClearAnimateMatrix = ClearAnimateMatrix;
}

void FillSuperSymbolAboveMatrix(Game& game) {
    Grid<int>& above = game.Utility().Ext<SuperSymbolUtility>().BigReelAbove;
    // Starting from an empty grid drops the columns of the previous fill; the loops below would
    // otherwise append to them.
    above = {};
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        List<int>& column = above.push_back({});
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) column.push_back(game.Random(0, 10));
    }
}

// Rebuilds the cell attributes from the visible symbols and makes sure that each reel has symbols
// above it. `rows` matters only for reels whose column above is still empty.
void InitWithAboveRows(VisibleSymbolAttr& self, int rows) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    VisibleSymbolGrid& grid = utility.VisibleSymbols;
    // Before the reels are known there are no cells; the attributes are built on first reading then.
    if (grid.empty()) return;
    // The new cells are gathered apart and replace the old attributes in one move at the end, so
    // nothing set on the old cells is carried over.
    Grid<SymbolCell> cells;
    utility.AboveSymbolAttr = {};
    utility.BelowSymbolAttr = {};
    for (int reel = 1; reel <= grid.size(); ++reel) {
        List<SymbolCell>& column = cells.push_back({});
        for (const int symbol : grid[reel]) {
            SymbolCell& cell = column.push_back({});
            cell.index = symbol;
            cell.name = game.Stage->GetSymbolName(symbol);
        }
        List<int>& above = grid.Above.Grow(reel);
        List<int>& below = grid.Below.Grow(reel);
        // Lists count from 1, so the index equal to the size is the last entry above the reel. A
        // column that is still empty gives 0, since its rows are filled further down.
        utility.AboveSymbolAttr.Grow(reel).Grow(1).index = above.empty() ? 0 : above[above.size()];
        utility.BelowSymbolAttr.Grow(reel).Grow(1).index = below.ValueOr(1);
        // A reel that already has rows above keeps them, and its column below, unchanged. Only an
        // empty one is filled with `rows` random symbols, and its column below is cut to one
        // entry.
        if (!above.empty()) continue;
        for (int row = 1; row <= rows; ++row) above.push_back(game.Random(1, 9));
        below = List<int>{below.ValueOr(1)};
    }
    utility.symbolAttr = std::move(cells);
}

}  // namespace rw
