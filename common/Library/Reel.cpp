// The reel library: the motion bodies come from ReelMotion.cpp, the drawing ones are here.
#include "common/Library/Reel.h"

#include <cmath>

#include "common/Library/Easing.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/ReelDrawers.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Settings.h"
#include "common/Library/SpritePlacement.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/SymbolPlacement.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

// A state or direction of every frame is compared as a view of a literal, whose length is known, so with no library call.
using namespace std::literals;

std::pair<SymbolDrawInfo&, bool> SymbolDrawInfos::TryEmplace(int symbol) {
    const std::size_t index = Index(symbol);
    if (index >= kept_.size()) kept_.resize(index + 1);
    std::shared_ptr<SymbolDrawInfo>& kept = kept_[index];
    if (kept) return {*kept, false};
    kept = std::make_shared<SymbolDrawInfo>();
    ++count_;
    return {*kept, true};
}

const SymbolDrawInfo& SymbolDrawInfos::at(int symbol) const {
    const SymbolDrawInfo* const info = Find(symbol);
    if (!info) Fail("symbol {} has no draw info: it has not been drawn", symbol);
    return *info;
}

const SymbolDrawInfo& LearnDrawInfo(Reel& self, int symbol) {
    SymbolDrawInfo info;
    const Point scale = self.GetSymbolScale(symbol);
    info.scalex = scale.x, info.scaley = scale.y;
    info.name = self.GetSymbolName(symbol);
    info.height = self.GetSymbolHeight(symbol);
    info.imgheight = self.GetImageHeight(symbol, info.name);
    info.imgwidth = self.GetImageWidth(symbol, info.name);
    if (self.AdjustDrawInfo) self.AdjustDrawInfo(symbol, info);
    info.scaledheight = info.imgheight * info.scaley;
    const auto [kept, made] = self.drawInfo.TryEmplace(symbol);
    if (made) kept = std::move(info);
    return kept;
}

WindowCut CutAtWindowEdges(Point at, double top, double bottom, double cell, double width, double height, double shown, CutOrder order) {
    WindowCut cut{.position = at, .dTop = top - at.y, .dBottom = bottom - at.y};
    if (cut.dTop > 0 && cut.dTop < cell) {
        cut.edge = WindowEdge::Top;
        const double fraction = (cell - cut.dTop) / cell;
        const double hidden = order == CutOrder::MultiplyFirst ? height - height * (cell - cut.dTop) / cell : height - fraction * height;
        cut.source = Rect{0, std::floor(hidden), width, shown};
        cut.position.y = top;
    } else if (cut.dBottom > 0 && cut.dBottom < cell) {
        cut.edge = WindowEdge::Bottom;
        const double part = order == CutOrder::FractionFirst ? cut.dBottom * (shown / cell) : cut.dBottom * shown / cell;
        cut.source = Rect{0, 0, width, std::floor(part)};
    } else if (cut.dBottom <= 0 || cut.dTop >= cell) {
        cut.edge = WindowEdge::Outside;
        cut.source = Rect{};
    }
    return cut;
}

DrawnSymbol DrawSymbolMovieInWindow(Reel& self, std::string_view movie, int symbol, int reel, int segment, double x, double y,
                                    double symbolOffset, Point scale) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    const double sx = scale.x, sy = scale.y;
    const double height = settings.symbolHeight;
    const Point& animationOffset = settings.symbolAnimationOffset;

    DrawnSymbol drawn{.x = settings.Cell(reel, 1).x + x, .y = settings.Cell(reel, segment).y + y + symbolOffset * height};
    Point offset;
    if (const auto entry = settings.symbolOffsets.find(self.GetSymbolSpriteAtPosition(symbol, reel, segment));
        entry != settings.symbolOffsets.end())
        offset = entry->second.offset.value_or(Point{});
    const double top = settings.Cell(reel, 1).y;
    const double deltaTop = top - drawn.y;
    const double deltaBottom = settings.Cell(reel, settings.reel[reel].size()).y + height - drawn.y;
    if (deltaTop > 0 && deltaTop < height) drawn.y = top;

    Rect source{.left = 0, .top = -animationOffset.y / sy, .right = settings.symbolImageWidth - animationOffset.x};
    source.bottom = source.top + height;
    if (deltaTop >= height || deltaBottom <= 0) return drawn;
    if (deltaTop >= 0) {
        source.top += deltaTop / sy;
        drawn.source = source;
    } else if (deltaBottom < height) {
        source.bottom = source.top + deltaBottom / sy;
        drawn.source = source;
    } else {
        offset.y += animationOffset.y;
    }
    offset.x += animationOffset.x;
    stage.DrawMovie(movie, drawn.x + offset.x, drawn.y + offset.y, game.Layer("SymbolAnimation"), sx, sy, {},
                    drawn.source ? &*drawn.source : nullptr);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
    drawn.drawn = true;
    return drawn;
}

void CutOversizedAtEdge(WindowCut& cut, Point offset, double reach) {
    if (cut.edge == WindowEdge::Top) {
        cut.source->right -= 2 * offset.x;
        cut.source->bottom = reach - 2 * offset.y;
        cut.source->top -= offset.y;
        cut.offsetTop = false;
    } else if (cut.edge == WindowEdge::Bottom) {
        cut.source->right -= 2 * offset.x;
        cut.source->bottom -= offset.y;
    }
}

OldSymbolPlacement OffsetOrSpritePlacement(Game& game, std::string_view sprite) {
    const Settings& settings = ActiveSettings(game);
    OldSymbolPlacement placement{settings.horizontalSymbolScale, settings.verticalSymbolScale};
    if (const auto found = settings.symbolOffsets.find(sprite); found != settings.symbolOffsets.end()) {
        placement.offset = found->second.offset.value_or(Point{});
        return placement;
    }
    const Tree& entry = game.LYT.Find("SPRITE_PROPERTIES").At(sprite);
    if (!entry.IsTable()) return placement;
    const Tree& staged = StageEntry(game, entry);
    if (!staged.IsTable()) return placement;
    placement.offset = {staged.Number("xOffset", 0), staged.Number("yOffset", 0)};
    placement.oversized = true;
    return placement;
}

OldSymbolPlacement PlaceByOffsetOrSpriteProperties(Reel& reel, std::string_view sprite) {
    return OffsetOrSpritePlacement(reel.game, sprite);
}

namespace {

// None of them comes from the host's assets.
Generations AnswersNow(Game& game) {
    host::Evaluator* const evaluator = game.host.evaluator;
    return {.layout = Tree::Writes(), .symbols = evaluator ? evaluator->SymbolGeneration() : 0};
}

bool Current(Reel& self, const KeptDrawAnswers& kept) {
    return kept.learnt && kept.generations == AnswersNow(self.game) && kept.stage == self.game.Stage.get();
}

// Apart from KeptAnswers, so that the check of every cell stays a short call.
[[gnu::noinline]] void Learn(Reel& self, KeptDrawAnswers& kept) {
    Game& game = self.game;
    const Generations now = AnswersNow(game);
    const Tree& lyt = game.LYT;
    kept.generations = now, kept.stage = game.Stage.get(), kept.learnt = true;
    kept.cutoffTop = lyt.Number("SPINNER.CUTOFF_WINDOW_OFFSET.TOP", 0);
    kept.cutoffBottom = lyt.Number("SPINNER.CUTOFF_WINDOW_OFFSET.BOTTOM", 0);
    kept.staticLayer.reset();
    kept.zoom = lyt.IsSet("SPINNER.ANTICIPATION.ZOOM.ZOOM");
    kept.fadeIn = lyt.IsSet("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADE_IN_TEXTURE");
    kept.oversizedAboveBelow = lyt.IsSet("PRESENTATION.DRAW_OVERSIZED_ABOVE_BELOW");
    // Keeps its room, so that a layer's write in steady play does not allocate.
    std::fill(kept.oversized.begin(), kept.oversized.end(), -1);
}

KeptDrawAnswers& KeptAnswers(Reel& self) {
    KeptDrawAnswers& kept = self.keptAnswers;
    if (!Current(self, kept)) Learn(self, kept);
    return kept;
}

bool KeepsAttrs(Game& game) {
    return game.Symbol && AttrAsksStage(*game.Symbol) && game.Stage && AsksEvaluatorForAttributes(*game.Stage);
}

bool AskOversized(Game& game, KeptDrawAnswers& kept, bool keptAttrs, int symbol) {
    if (!keptAttrs) return game.Symbol->Attr(symbol, "Oversized");
    if (symbol < 0) return false;
    if (std::size_t(symbol) >= kept.oversized.size()) kept.oversized.resize(symbol + 1, -1);
    const bool oversized = game.Stage->CheckSymbolAttr(symbol, "Oversized");
    kept.oversized[symbol] = oversized;
    return oversized;
}

// Attr's body asks the stage of a symbol that is not negative; a known answer is read in line, as every cell asks it.
inline bool Oversized(Game& game, KeptDrawAnswers& kept, bool keptAttrs, int symbol) {
    if (keptAttrs && symbol >= 0 && std::size_t(symbol) < kept.oversized.size() && kept.oversized[symbol] >= 0)
        return kept.oversized[symbol];
    return AskOversized(game, kept, keptAttrs, symbol);
}

int KeptStaticLayer(Game& game, KeptDrawAnswers& kept) {
    if (!kept.staticLayer) kept.staticLayer = game.Layer("SymbolStatic");
    return *kept.staticLayer;
}

YWindow WindowOf(const Settings& settings, int reel, const KeptDrawAnswers& kept) {
    const List<CellPoint>& cells = settings.reel[reel];
    return {cells.front().y + kept.cutoffTop, cells.back().y + settings.symbolHeight + kept.cutoffBottom};
}

SpinRecord* GetReelRecord(Reel& self, int reel) {
    const Ref<SpinRecord>* record = self.GetSpinnerState().Find(reel);
    return record ? record->get() : nullptr;
}

SpinRecord* RecordOf(Reel& self, int reel) {
    return self.GetReelRecord(reel);
}

// A bonus symbol of a smart reel gives way to its smart animation, which the layout that hides it supplies.
bool HiddenUnderSmartMovie(Reel& self, int symbol, int reel) {
    const SpinRecord* const record = RecordOf(self, reel);
    return self.game.Symbol->Attr(symbol, "Bonus") && record && record->smartReel;
}

bool IsDone(Reel& self, int reel) {
    const SpinRecord* record = RecordOf(self, reel);
    return record && record->state == "Done"sv;
}

// The landing of the reel before sets off this reel's anticipation.
bool IsAnticipated(Reel& self, int reel) {
    const AnticipationHandler* anticipation = self.game.AnticipationHandler.get();
    return reel > 1 && anticipation && anticipation->antiTrigger.ValueOr(reel - 1, false) && IsDone(self, reel - 1);
}

// The zoom of an anticipated reel's symbols: 1 + the named fade's weight x SCALE, growing over SCALE_UP_TIMER of the
// duration and shrinking over SCALE_DOWN_TIMER of it.
// The zoom's start is kept per spin record, so that the reels of a model that moves several as one share it.
int ZoomedRecordNumber(Reel& self, int reel) {
    const SpinRecord* const record = RecordOf(self, reel);
    const List<Ref<SpinRecord>>& records = self.GetSpinnerState();
    for (int number = 1; record && number <= records.size(); ++number)
        if (records[number].get() == record) return number;
    return reel;
}

double AnticipationZoom(Reel& self, int reel) {
    Game& game = self.game;
    const Tree& zoom = game.LYT.Find("SPINNER.ANTICIPATION.ZOOM");
    const double start = self.AnimateStartTimer.try_emplace(ZoomedRecordNumber(self, reel), game.Now()).first->second;
    const double duration = zoom.Number("DURATION"), down = duration * zoom.Number("SCALE_DOWN_TIMER");
    const double weight =
        EaseFade(game, zoom.Text("EASING_FUNCTION"), 0, duration * zoom.Number("SCALE_UP_TIMER"), duration - down, down, start);
    return 1 + weight * zoom.Number("SCALE");
}

// An oversized symbol is drawn whole across the window's edge while its reel stands or has just landed it at the bottom.
bool DrawsOversizedWhole(Reel& self, const SpinRecord& record, int reel, int segment, double symbolOffset) {
    if (self.game.LYT.IsSet("SPINNER.OVERSIZED_SRC_RECT_ON_SPIN_START") || symbolOffset != 0) return false;
    if (record.state == "BuckUp" || record.state == "BuckDown" || record.state == "Done") return true;
    return record.advances == record.currentAdvanceCount && segment == self.game.Stage->GetSegmentCount(reel);
}

// On the oversized layer, unless the layout puts a cut one back among the other symbols.
OversizedPlacement PlaceOversized(Reel& self, const SpinRecord& record, int reel, int segment, double symbolOffset) {
    Game& game = self.game;
    const bool whole = DrawsOversizedWhole(self, record, reel, segment, symbolOffset);
    const bool revert = !whole && game.LYT.IsSet("SPINNER.REVERT_OVERSIZED_LAYER_TO_STATIC");
    return {revert ? game.Layer("SymbolStatic") : game.Layer("OversizedStatic"), whole};
}

Surface& GetSymbolSurface(Reel& self) {
    return SymbolSurface(self.game);
}

// A reel object that a layer made without the library's bodies draws its resting symbols on the static layer.
int StaticLayerOf(Reel& self, int symbol) {
    return self.StaticSymbolLayer ? self.StaticSymbolLayer(symbol) : self.game.Layer("SymbolStatic");
}

int StaticSymbolLayer(Reel& self, int symbol);

// Whether the settings move any symbol's art off its cell; an offset of negative zero counts, as the cut keeps its sign.
bool MovesArt(const Settings& settings) {
    const auto moves = [](double by) { return by != 0 || std::signbit(by); };
    return std::ranges::any_of(settings.symbolOffsets, [&](const auto& entry) {
        const std::optional<Point>& offset = entry.second.offset;
        return offset && (moves(offset->x) || moves(offset->y));
    });
}

// What the cells that show share beyond the settings and window: for every reel, unless the column of another reel knew it,
// and for the column's own.
void AskShown(Reel& self, ColumnShared& column) {
    if (!column.surface) {
        column.surface = &self.GetSymbolSurface();
        column.placement = self.FindExt<SymbolPlacementStep>();
    }
    if (!column.recordGiven) column.record = RecordOf(self, column.reel);
    // Nearly always off.
    column.zoomed = column.kept->zoom && self.IsAnticipated(column.reel);
    column.shown = true;
}

// What a single cell shares with its column before it is known to show.
ColumnShared CellShared(Reel& self, int reel) {
    Game& game = self.game;
    KeptDrawAnswers& kept = KeptAnswers(self);
    return {.reel = reel,
            .settings = &ActiveSettings(game),
            .kept = &kept,
            .keptAttrs = KeepsAttrs(game),
            .generations = kept.generations,
            .stage = kept.stage};
}

// Whether the reel's window and static layer come from the library's getters, unwatched: a column may then keep them.
bool KeepsWindow(const Reel& self) {
    return self.GetYWindow.IsPlain(GetYWindow);
}
bool KeepsStaticLayer(const Reel& self) {
    return self.StaticSymbolLayer.IsPlain(StaticSymbolLayer);
}

// A kept column, asked at once but for what only its cells that show need, which its first such cell asks; `straight`
// while the bare standard drawer draws it.
ColumnShared AskColumn(Reel& self, int reel, bool straight) {
    ColumnShared column = CellShared(self, reel);
    if (KeepsWindow(self)) column.window = WindowOf(*column.settings, reel, *column.kept);
    if (KeepsStaticLayer(self) && straight) column.staticLayer = KeptStaticLayer(self.game, *column.kept);
    return column;
}

// The column of the reel that a ColumnDraw keeps, asked at its first cell; null outside one.
ColumnShared* KeptColumn(Reel& self, int reel) {
    std::optional<ColumnShared>& column = self.drawingColumn;
    if (!column) return nullptr;
    if (column->reel != reel) *column = AskColumn(self, reel, self.DrawSymbol.IsPlain(DrawSymbolStandard));
    return &*column;
}

// The offset of a symbol's art from its cell, in source pixels, whichever way a mirrored symbol is drawn.
Point SourceOffset(const Settings& settings, const SymbolDrawInfo& info) {
    const auto found = settings.symbolOffsets.find(info.name);
    if (found == settings.symbolOffsets.end() || !found->second.offset) return {};
    return {found->second.offset->x / std::abs(info.scalex), found->second.offset->y / std::abs(info.scaley)};
}

// The same, looked up only where the column's settings move some art: a zero offset stays zero but at a scale of zero or
// no number.
inline Point SourceOffset(ColumnShared& column, const SymbolDrawInfo& info) {
    const auto plain = [](double scale) { return scale != 0 && !std::isnan(scale); };
    if (!plain(info.scalex) || !plain(info.scaley)) return SourceOffset(*column.settings, info);
    if (!column.movesArt) column.movesArt = MovesArt(*column.settings);
    return *column.movesArt ? SourceOffset(*column.settings, info) : Point{};
}

// Where the standard drawer puts the top of a cell's art, and whether art of a height from there shows in the window: the
// drawer and Reaches judge a cell on the window's edge alike.
double ArtTop(const Settings& settings, const CellPoint& cell, double y, double symbolOffset) {
    return y + (cell.y + symbolOffset * settings.symbolHeight);
}
bool ShowsInWindow(double top, double height, const YWindow& window) {
    return top + height > window.top && top < window.bottom;
}

// The standard drawer's cell of a column, with the symbol's info for this draw. In line in each of its callers, as every cell
// of every reel comes here.
[[gnu::always_inline]] inline DrawnSymbol DrawCell(Reel& self, ColumnShared& column, const SymbolDrawInfo& info, int symbol, int segment,
                                                   double x, double y, double symbolOffset, bool noClip) {
    Game& game = self.game;
    const Settings& settings = *column.settings;
    const int reel = column.reel;

    const CellPoint& cell = settings.Cell(reel, segment);
    x += cell.x;
    y = ArtTop(settings, cell, y, symbolOffset);
    YWindow window = column.window ? *column.window : self.GetYWindow(reel);
    // The attribute is asked before the window check only where the window depends on it.
    const bool cutAtLastCell = self.OversizedCutAtLastCell && Oversized(game, *column.kept, column.keptAttrs, symbol);
    if (cutAtLastCell) window.bottom -= KeptAnswers(self).cutoffBottom;
    if (!noClip && !ShowsInWindow(y, info.scaledheight, window)) return {x, y, {}, false};
    const bool oversized = self.OversizedCutAtLastCell ? cutAtLastCell : Oversized(game, *column.kept, column.keptAttrs, symbol);
    if (!column.shown) AskShown(self, column);
    bool cut = !noClip && (y < window.top || y + info.scaledheight > window.bottom);

    int layer = column.staticLayer ? *column.staticLayer : StaticLayerOf(self, symbol);
    if (column.record && oversized && self.OversizedApart) {
        const OversizedPlacement placement = self.PlaceOversized(*column.record, reel, segment, symbolOffset);
        layer = placement.layer;
        if (placement.whole) cut = false;
    }
    if (column.placement && column.placement->AdjustSymbolPlacement) {
        OversizedPlacement placement{layer, !cut};
        column.placement->AdjustSymbolPlacement(symbol, reel, segment, y, symbolOffset, placement);
        layer = placement.layer;
        if (placement.whole) cut = false;
    }

    std::optional<Rect> source;
    double drawY = y;
    if (cut) {
        const Point offset = SourceOffset(column, info);
        const double top = (window.top - y) / info.scaley;
        source = Rect{0, std::max(0.0, self.RoundSourceTop ? RoundNumber(top) : top), info.imgwidth - offset.x,
                      std::min(info.imgheight - offset.y, (window.bottom - y) / info.scaley)};
        drawY = std::max(y, window.top);
    }
    double scaleX = info.scalex, scaleY = info.scaley;
    if (column.zoomed) {
        const double zoom = AnticipationZoom(self, reel);
        layer = (self.ZoomAboveChosenLayer ? layer : game.Layer("SymbolStatic")) + 1;
        scaleX *= zoom, scaleY *= zoom;
    }
    self.cellDraws.KeyedSprite(*column.surface, info.name, x, drawY, layer, source ? &*source : nullptr, scaleX, scaleY, {});
    return {x, drawY, source, true};
}

// A copy of the info is made only for a layer that modifies it.
[[gnu::noinline]] DrawnSymbol DrawModifiedCell(Reel& self, ColumnShared& column, int symbol, int segment, double x, double y,
                                               double symbolOffset, bool noClip) {
    SymbolDrawInfo modified;
    return DrawCell(self, column, ModifiedDrawInfo(self, symbol, modified), symbol, segment, x, y, symbolOffset, noClip);
}

DrawnSymbol DrawInColumn(Reel& self, ColumnShared& column, int symbol, int segment, double x, double y, double symbolOffset, bool noClip) {
    if (self.ModifySymbolInfo) return DrawModifiedCell(self, column, symbol, segment, x, y, symbolOffset, noClip);
    return DrawCell(self, column, DrawInfo(self, symbol), symbol, segment, x, y, symbolOffset, noClip);
}

}  // namespace

// Outside a ColumnDraw the cell asks its own window, and the rest once it is known to show.
DrawnSymbol DrawSymbolStandard(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    if (ColumnShared* const kept = KeptColumn(self, reel)) return DrawInColumn(self, *kept, symbol, segment, x, y, symbolOffset, noClip);
    ColumnShared single = CellShared(self, reel);
    return DrawInColumn(self, single, symbol, segment, x, y, symbolOffset, noClip);
}

namespace {

// The reel's cells drawn through a column asked now, after the reel's hooks, which may have written the layout or armed an
// anticipation.
void DrawColumn(Reel& self, int reel, const Column& visible, const Column& above, const Column& below, double y, bool edges) {
    const std::pair<int, int> edgeSegments = self.GetTopAndBottomSegment(visible);
    ColumnCells(self, reel).DrawRows(visible, above, below, edgeSegments, edges, y);
}

void Draw(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    DrawReel(self, record, visible, above, below, nullptr);
}

}  // namespace

std::optional<OldDrawCell> AskOldDrawCell(Reel& self, int symbol, int reel, int segment) {
    Game& game = self.game;
    OldDrawCell asked{.sprite = self.GetSymbolSpriteAtPosition(symbol, reel, segment),
                      .place = self.SymbolPositionAdjustments(reel, segment)};
    StageUtility& utility = game.Utility();
    if (utility.DrawReelSymbolOverLay) asked.overlay = utility.DrawReelSymbolOverLay(asked.place.reel, asked.place.segment, symbol);
    if (game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS") && HiddenUnderSmartMovie(self, symbol, asked.place.reel))
        return std::nullopt;
    return asked;
}

DrawnSymbol DrawSymbolOld(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const std::optional<OldDrawCell> asked = AskOldDrawCell(self, symbol, reel, segment);
    if (!asked) return {};
    const auto& [sprite, place, overlay] = *asked;

    const CellPoint& cell = settings.Cell(place.reel, place.segment);
    const OldSymbolPlacement placement = self.GetOldSymbolPlacement(sprite);
    const SourceCut cut = self.GetSourceRect(cell.x + x, cell.y + y + symbolOffset * settings.symbolHeight, place.reel, place.segment,
                                             placement.oversized, placement.offset, place.topSegment, symbolOffset);
    const Rect* source = cut.source && !noClip ? &*cut.source : nullptr;
    // An oversized cut at the window top starts there, its offset taken up by the cut.
    const double atX = cut.position.x + placement.offset.x, atY = cut.position.y + (cut.offsetTop ? placement.offset.y : 0);
    game.Stage->DrawSprite(sprite, atX, atY, StaticLayerOf(self, symbol), {}, source, placement.scaleX, placement.scaleY);
    if (overlay) game.Stage->DrawSprite(*overlay, atX, atY, game.Layer("OverLayDepth"), {}, source, placement.scaleX, placement.scaleY);
    return {};
}

namespace {

OldSymbolPlacement GetOldSymbolPlacement(Reel& self, std::string_view sprite) {
    const AssetProperties properties = self.game.Symbol->GetStaticProperties(sprite);
    return {properties.scaleX, properties.scaleY, {properties.x, properties.y}, false};
}

// The offset of a symbol's art that the offset wrapper adds: the settings', else the layout's where the reel takes it.
Point ArtOffset(Reel& self, std::string_view name) {
    if (self.OffsetBySpriteProperties) return SpriteOffset(self.game, name);
    const Settings& settings = ActiveSettings(self.game);
    const auto found = settings.symbolOffsets.find(name);
    return found != settings.symbolOffsets.end() ? found->second.offset.value_or(Point{}) : Point{};
}

}  // namespace

DrawnSymbol DrawSymbolsWithOffset(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                  double symbolOffset, bool noClip) {
    Game& game = self.game;
    const Point offset = ArtOffset(self, game.Stage->GetSymbolName(symbol));
    std::optional<ScopedValue> oversizedStatic;
    if (self.OffsetOversizedOnOwnStatic && game.Symbol->Attr(symbol, "Oversized"))
        oversizedStatic.emplace(game.LYT, "LAYERS.SymbolStatic", game.Layer("OversizedSymbolStatic"));
    if (self.ValueAfterOffset) symbol = self.ValueAfterOffset(symbol);
    return previous(self, symbol, reel, segment, x + offset.x, y + offset.y, symbolOffset, noClip);
}

DrawnSymbol DrawSymbolWithOverlay(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                  double symbolOffset, bool noClip) {
    const DrawnSymbol drawn = previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!drawn.drawn || !utility.DrawReelSymbolOverLay) return drawn;
    if (const std::optional<std::string> overlay = utility.DrawReelSymbolOverLay(reel, segment, symbol)) {
        const Settings& settings = ActiveSettings(game);
        self.GetSymbolSurface().DrawSprite(*overlay, drawn.x, drawn.y, game.Layer("SymbolStatic") + 1, {},
                                           drawn.source ? &*drawn.source : nullptr, settings.horizontalSymbolScale,
                                           settings.verticalSymbolScale);
    }
    return drawn;
}

// A bonus symbol whose smart animation shows in its place.
DrawnSymbol DrawSymbolWithHiddenBonus(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x,
                                      double y, double symbolOffset, bool noClip) {
    if (HiddenUnderSmartMovie(self, symbol, reel)) return {};
    return previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
}

YWindow GetYWindow(Reel& self, int reel) {
    return WindowOf(ActiveSettings(self.game), reel, KeptAnswers(self));
}

double GetSymbolHeight(Reel& self, int) {
    return ActiveSettings(self.game).symbolHeight;
}

double GetSymbolWidth(Reel& self, int) {
    return ActiveSettings(self.game).symbolWidth;
}

namespace {

std::string GetSymbolName(Reel& self, int symbol) {
    const Game::ProgressiveSymbol& progressive = self.game.ProgressiveProperties;
    return self.ProgressiveApart && symbol == progressive.Index ? progressive.Name : self.game.Stage->GetSymbolName(symbol);
}

std::string NameFromSpriteAtPosition(Reel& self, int symbol) {
    return self.GetSymbolSpriteAtPosition(symbol);
}

// A source size that is fixed when Configure runs; the progressive symbol has its own.
template <auto Member>
BodyOf<Member> Fixed(double size, double Game::ProgressiveSymbol::*own) {
    return BodyOf<Member>::Capturing([size, own](Reel& self, int symbol, std::string_view) {
        const Game::ProgressiveSymbol& progressive = self.game.ProgressiveProperties;
        return self.ProgressiveApart && symbol == progressive.Index ? progressive.*own : size;
    });
}

// A symbol's own source size: its settings key, else the default less its layout margins on both sides.
template <auto Member>
BodyOf<Member> PerSymbol(double size, std::string_view key, std::string_view margin) {
    return BodyOf<Member>::Capturing([size, key, margin](Reel& self, int, std::string_view name) {
        Game& game = self.game;
        if (const std::optional<double> own = ActiveSettings(game).Keys.FindNumber(Cat(name, key))) return *own;
        const Tree& entry = game.LYT.Find("SPRITE_PROPERTIES").At(name);
        if (!entry.IsTable()) return size;
        return size - 2 * StageEntry(game, entry).Number(margin, 0);
    });
}

}  // namespace

// Keys such as "B1ImageHeight": two or three characters of a symbol's name, then the suffix.
bool HasSymbolKeys(const Settings& settings, std::string_view suffix) {
    for (const Tree::Entry& entry : settings.Keys.Entries()) {
        const std::string_view key = entry.key;
        if (key.ends_with(suffix) && (key.size() == suffix.size() + 2 || key.size() == suffix.size() + 3)) return true;
    }
    return false;
}

namespace {

void Configure(Reel& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    if (self.NamesByPosition || game.LYT.IsSet("PRESENTATION.USE_OLD_DRAW_SYMBOL") || !game.STAGE_INIT_FLAGS) {
        self.DrawSymbol = DrawSymbolOld;
        self.configuredDrawSymbol = self.DrawSymbol;
        return;
    }

    self.DrawSymbol = DrawSymbolStandard;
    const Tree spriteSizes = ConvertTableTypes(LayoutScenes(game).GetTagAsTable("SPRITE_SIZES"));
    const bool hasSpriteSizes = !spriteSizes.Entries().empty() || !spriteSizes.Items().empty();
    const bool hasOffsets = std::any_of(settings.symbolOffsets.begin(), settings.symbolOffsets.end(), [](const auto& entry) {
        const std::optional<Point>& offset = entry.second.offset;
        return offset && (offset->x != 0 || offset->y != 0);
    });
    if (hasSpriteSizes || hasOffsets) self.DrawSymbol.Wrap(DrawSymbolsWithOffset);
    if (game.LYT.IsSet("FEATURE.SYMBOL_OVERLAY")) self.DrawSymbol.Wrap(DrawSymbolWithOverlay);
    if (game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS")) self.DrawSymbol.Wrap(DrawSymbolWithHiddenBonus);

    self.SetYWindowGetter(GetYWindow);
    if (HasSymbolKeys(settings, "ImageHeight") || hasSpriteSizes)
        self.SetImageHeightGetter(PerSymbol<&Reel::GetImageHeight>(settings.symbolImageHeight, "ImageHeight", "yOffset"));
    else
        self.SetImageHeightGetter(Fixed<&Reel::GetImageHeight>(settings.symbolImageHeight, &Game::ProgressiveSymbol::Height));
    if (HasSymbolKeys(settings, "ImageWidth") || hasSpriteSizes)
        self.SetImageWidthGetter(PerSymbol<&Reel::GetImageWidth>(settings.symbolImageWidth, "ImageWidth", "xOffset"));
    else
        self.SetImageWidthGetter(Fixed<&Reel::GetImageWidth>(settings.symbolImageWidth, &Game::ProgressiveSymbol::Width));
    const double bridge = self.BridgeScalesSymbols ? XBridgeScale(game) : 1;
    self.SetSymbolScaleGetter(BodyOf<&Reel::GetSymbolScale>::Capturing([bridge](Reel& reel, int) {
        const Settings& active = ActiveSettings(reel.game);
        return Point{active.horizontalSymbolScale * bridge, active.verticalSymbolScale * bridge};
    }));
    self.SetSymbolHeightGetter(GetSymbolHeight);
    self.SetSymbolWidthGetter(GetSymbolWidth);
    self.SetSymbolNameGetter(GetSymbolName);
    self.configuredDrawSymbol = self.DrawSymbol;
}

// A layer's own drawer survives a layout reload.
void OnRefreshLayout(Game& game) {
    Reel& reel = *game.Reel;
    if (reel.DrawSymbol.Get() == reel.configuredDrawSymbol) reel.Configure();
}

std::string GetSymbolSpriteAtPosition(Reel& self, int symbol) {
    return self.game.Stage->GetSymbolName(symbol);
}

void OnGameStart(Game& game) {
    Reel& reel = *game.Reel;
    if (!reel.GetSymbolSpriteAtPosition.Is(GetSymbolSpriteAtPosition)) reel.SetSymbolNameGetter(NameFromSpriteAtPosition);
}

std::pair<int, int> GetTopAndBottomSegment(Reel&, const Column& visible) {
    return {1, visible.size()};
}

bool ShouldDrawOversizedAboveBelow(Reel& self) {
    return KeptAnswers(self).oversizedAboveBelow;
}

bool ShouldDrawOversizedBelow(Reel& self) {
    return self.game.LYT.IsSet("PRESENTATION.DRAW_OVERSIZED_BELOW");
}

WindowCell SymbolPositionAdjustments(Reel&, int reel, int segment) {
    return {1, reel, segment};
}

int GetSegCount(Reel& self, int reel) {
    return ActiveSettings(self.game).reel[reel].size();
}

// The part of a source image that shows inside the reel's window, which runs from the cells' own edges.
SourceCut GetSourceRect(Reel& self, double x, double y, int reel, int segment, bool oversized, Point offset, int topSegment, double) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double cell = settings.symbolHeight;
    const double top = settings.Cell(reel, topSegment).y;
    const double bottom = settings.Cell(reel, self.GetSegCount(reel, segment)).y + cell;

    const double bridge = self.SourceCutInBridgePixels ? XBridgeScale(game) : 1;
    const double W = settings.symbolImageWidth / bridge, H = settings.symbolImageHeight / bridge;
    const std::string name = game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
    const std::optional<double> own = settings.Keys.FindNumber(Cat(name, "ImageHeight"));
    const double h = own ? *own / bridge : H;

    WindowCut cut = CutAtWindowEdges({x, y}, top, bottom, cell, W, H, h, self.SourceCutOrder);
    if (oversized) CutOversizedAtEdge(cut, {offset.x / bridge, offset.y / bridge}, self.OversizedTopCutToCellHeight ? h : H);
    return cut.Cut();
}

bool AnimateSymbol(Reel& self, int reel, int segment, std::string_view movie, double x, double y) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!surface.MovieExists(movie)) return false;
    const CellMovieDraw draw = PlaceCellMovie(self, self.SymbolPositionAdjustments(reel, segment), movie, x, y);
    surface.DrawMovie(movie, draw.at.x, draw.at.y, game.Layer("SymbolAnimation"), draw.scaleX, draw.scaleY, {},
                      draw.cut.source ? &*draw.cut.source : nullptr);
    return !surface.MovieIsDone(movie);
}

// The texture over an anticipated reel fades in once per arming, then shows plainly.
void DrawAnticipationFade(Reel& self, int reel) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double x = settings.reelStripStart.x + (settings.symbolWidth + settings.dividerWidth) * (reel - 1), y = settings.reelStripStart.y;
    const int layer = game.Layer("ReelTexture") + 1;
    GameStage& stage = *game.Stage;
    if (!self.Fade) return stage.DrawSprite("AnticipationTexture", x, y, layer, {}, nullptr, 1, 1);

    if (!self.FadeStart) self.FadeStart = game.Now();
    const Tree& fade = game.LYT.Find("SPINNER.ANTICIPATION.FADE_IN_TEXTURE");
    // The fade's last frame may run past 1; a zero duration shows the texture at once rather than a colour of no number.
    const double duration = fade.Number("DURATION");
    const double alpha = duration > 0 ? (game.Now() - *self.FadeStart) / duration : 1;
    const std::string_view function = fade.Text("FADING_FUNCTION", "");
    const auto shade = [&](double radius, double type) {
        if (host::Material* const material = stage.screen ? stage.screen->RenderAttrs("ANTITEXTURE", "ANTITEXTURESHADER") : nullptr) {
            material->PSSetFloat(radius, "radius");
            material->PSSetFloat(type, "fadeType");
        }
        stage.DrawSprite("AnticipationTexture", x, y, layer, {}, nullptr, 1, 1, {.renderKey = "ANTITEXTURE"});
    };
    if (function == "crossfade")
        stage.DrawSprite("AnticipationTexture", x, y, layer, Surface::GenerateColor(alpha, 1, 1, 1), nullptr, 1, 1);
    else if (function == "circlefade")
        shade(1.1 * alpha, 1);
    else if (function == "edgefade")
        shade(0.5 - alpha / 2, 2);
    if (alpha >= 1) self.Fade = false;
}

// While the act leads into the bonus, or no progressive symbol landed, the bonus symbols play their landing movies;
// otherwise a reel marked for it plays the landed progressive symbols' movie.
bool DrawSmartAnimation(SmartAnimation& self, SpinRecord& record, const Column& visible, bool previousReelDone) {
    Game& game = self.game;
    Reel& reel = *game.Reel;
    Surface& surface = SymbolSurface(game);
    const int progressives = game.ProgressiveReplacedSymbols.size();
    // The act is asked only when progressive symbols landed.
    const auto next = [&game] { return game.CurrentAct().nextStageKey; };
    bool found = false, playing = false;
    if (game.LYT.Has("SPINNER.ANTICIPATION.SMART_MOVIE") && (progressives == 0 || (progressives < 3 && next() == "Bonus"))) {
        GameStage& stage = *game.Stage;
        const int bonus = stage.GetBonusSymbol();
        for (int s = 1; s <= visible.size(); ++s) {
            const int symbol = visible[s];
            if (!((stage.GetBasicSymbolType(symbol) == bonus && self.CanDraw(record, s, previousReelDone)) || self.CustomCheck(symbol)))
                continue;
            const double y = self.GetYOffset(record, s);
            const std::string intro = self.GetSmartIntroMovie(symbol, record), loop = self.GetSmartLoopMovie(symbol, record);
            found = found || surface.MovieExists(intro) || surface.MovieExists(loop);
            playing = self.Draw(intro, loop, record.reelIndex, s, 0, y);
        }
    } else if (game.ProgressiveSmartReels.ValueOr(record.reelIndex, false) && (progressives >= 3 || (progressives > 0 && !next()))) {
        const Game::ProgressiveSymbol& progressive = game.ProgressiveProperties;
        for (int s = 1; s <= visible.size(); ++s)
            if (visible[s] == progressive.Index &&
                !reel.AnimateSymbol(record.reelIndex, s, progressive.Name, 0, self.GetYOffset(record, s)))
                game.Slot->RewindMovie(progressive.Name);
    }
    if (!found) {
        playing = false;
        self.HandleNoSmartAnimation(record);
    }
    return playing && game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS");
}

// An ended intro is still drawn, beneath the loop.
bool DrawSmartMovies(SmartAnimation& self, std::string_view intro, std::string_view loop, int reel, int segment, double x, double y) {
    Reel& reels = *self.game.Reel;
    if (reels.AnimateSymbol(reel, segment, intro, x, y)) return true;
    if (!loop.empty() && !reels.AnimateSymbol(reel, segment, loop, x, y)) SymbolSurface(self.game).RewindMovie(loop);
    return false;
}

bool CanDraw(SmartAnimation&) {
    return true;
}

bool CustomCheck(SmartAnimation&) {
    return false;
}

double GetYOffset(SmartAnimation& self, SpinRecord& record) {
    return record.state == "Done"sv ? 0 : self.game.Reel->CalculateOffset(record);
}

std::string GetSmartIntroMovie(SmartAnimation& self, int symbol, SpinRecord& record) {
    Game& game = self.game;
    return Cat(game.Stage->GetSymbolName(symbol), game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO"), record.reelIndex);
}

// Without a LOOP value there is no loop movie.
std::string GetSmartLoopMovie(SmartAnimation& self, int symbol) {
    Game& game = self.game;
    const std::optional<std::string_view> loop = game.LYT.FindText("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP");
    return loop ? Cat(game.Stage->GetSymbolName(symbol), *loop) : std::string();
}

void InstallSmartAnimation(Reel& reel) {
    reel.DrawSmartAnimation = reel.game.Make<SmartAnimation>();
    SmartAnimation& smart = *reel.DrawSmartAnimation;
    smart.exec = DrawSmartAnimation;
    smart.Draw = DrawSmartMovies;
    smart.CanDraw = CanDraw;
    smart.CustomCheck = CustomCheck;
    smart.GetYOffset = GetYOffset;
    smart.GetSmartIntroMovie = GetSmartIntroMovie;
    smart.GetSmartLoopMovie = GetSmartLoopMovie;
}

// An offset beyond the screen leaves the window without a symbol, or with every symbol over the frame.
void CheckCutoffWindow(Game& game) {
    const double height = ActiveSettings(game).screen.height;
    const Tree& cutoff = game.LYT.Find("SPINNER.CUTOFF_WINDOW_OFFSET");
    for (const std::string_view key : {"TOP", "BOTTOM"})
        if (const double offset = cutoff.Number(key, 0); !std::isfinite(offset) || std::abs(offset) > height)
            Fail(
                "the reels' cut-off window has the {} offset {} (layout SPINNER.CUTOFF_WINDOW_OFFSET.{}), beyond the screen's height of {}",
                ToLower(key), offset, key, height);
}

// Learnt again after any write, so a wrapper that raises the layout's layer around a call still raises it.
int StaticSymbolLayer(Reel& self, int) {
    return KeptStaticLayer(self.game, KeptAnswers(self));
}

void Load(Game& game) {
    CheckCutoffWindow(game);
    game.Reel = game.Make<Reel>();
    Reel& reel = *game.Reel;
    InstallReelMotion(reel);
    reel.GetReelRecord = GetReelRecord;
    reel.IsAnticipated = IsAnticipated;
    reel.Draw = Draw;
    reel.Configure = Configure;
    reel.GetOldSymbolPlacement = GetOldSymbolPlacement;
    reel.PlaceOversized = PlaceOversized;
    reel.StaticSymbolLayer = StaticSymbolLayer;
    reel.GetSymbolSurface = GetSymbolSurface;
    reel.GetTopAndBottomSegment = GetTopAndBottomSegment;
    reel.ShouldDrawOversizedAboveBelow = ShouldDrawOversizedAboveBelow;
    reel.ShouldDrawOversizedBelow = ShouldDrawOversizedBelow;
    reel.GetSymbolSpriteAtPosition = GetSymbolSpriteAtPosition;
    reel.SymbolPositionAdjustments = SymbolPositionAdjustments;
    reel.GetSegCount = GetSegCount;
    reel.GetSourceRect = GetSourceRect;
    reel.AnimateSymbol = AnimateSymbol;
    reel.DrawAnticipationFade = DrawAnticipationFade;
    InstallSmartAnimation(reel);
    game.Event->Register("RefreshLayout", OnRefreshLayout);
    game.Event->Register("GameStart", OnGameStart);
    reel.Configure();
}

const Module module{"Library/Reel", Load};

}  // namespace

ColumnCells::ColumnCells(Reel& reel, int reelNumber) : reel_(reel), reelNumber_(reelNumber) {
    if (IsStandardDrawer(reel.DrawSymbol))
        bare_ = AskColumn(reel, reelNumber, true);
    else
        scope_.emplace(reel);
}

ColumnCells::ColumnCells(Reel& reel, int reelNumber, Straight)
    : reel_(reel), reelNumber_(reelNumber), bare_(AskColumn(reel, reelNumber, true)) {}

namespace {

// Apart from Refresh, so that its check at every cell stays a short call.
[[gnu::noinline]] void AskColumnAgain(Reel& reel, int reelNumber, bool placed, ColumnShared& column) {
    const std::optional<YWindow> window = column.window;
    const bool recordGiven = column.recordGiven;
    const SpinRecord* const record = column.record;
    column = AskColumn(reel, reelNumber, true);
    if (placed) column.window = window;
    if (recordGiven) column.record = record, column.recordGiven = true;
}

// The reel's kept answers may have been learnt again since the column was asked, by a hook.
bool Stale(Game& game, const ColumnShared& column) {
    return column.generations != AnswersNow(game) || column.stage != game.Stage.get();
}

}  // namespace

void ColumnCells::Refresh() {
    if (!bare_) return;
    if (Stale(reel_.game, *bare_))
        AskColumnAgain(reel_, reelNumber_, placed_, *bare_);
    else if (bare_->shown && bare_->kept->zoom)
        bare_->zoomed = reel_.IsAnticipated(reelNumber_);
}

void ColumnCells::Place(int firstSegment, std::optional<YWindow> window) {
    firstSegment_ = firstSegment;
    bare_->window = window;
    placed_ = true;
}

bool ColumnCells::MoveTo(int reelNumber) {
    if (!bare_ || placed_ || !IsStandardDrawer(reel_.DrawSymbol)) return false;
    ColumnShared& column = *bare_;
    Game& game = reel_.game;
    if (column.settings != &ActiveSettings(game) || Stale(game, column)) return false;
    // The hooks of the reel before may have replaced a body that the column relied on.
    if (column.window.has_value() != KeepsWindow(reel_) || column.staticLayer.has_value() != KeepsStaticLayer(reel_) ||
        column.keptAttrs != KeepsAttrs(game))
        return false;
    reelNumber_ = reelNumber;
    column.reel = reelNumber;
    // A layer's surface may follow the reel: the new reel's first shown cell asks it again.
    if (!reel_.GetSymbolSurface.IsPlain(GetSymbolSurface)) column.surface = nullptr;
    // The window and the record and zoom are the reel's own; the hooks of the reel before may have written the offsets in
    // place.
    if (column.window) column.window = WindowOf(*column.settings, reelNumber, *column.kept);
    column.record = nullptr, column.recordGiven = false, column.zoomed = false, column.shown = false;
    column.movesArt.reset();
    return true;
}

void ColumnCells::Record(const SpinRecord* record) {
    if (!bare_) return;
    bare_->record = record;
    bare_->recordGiven = true;
}

// In line in both of its callers, as every cell drawn straight comes here.
[[gnu::always_inline]] inline DrawnSymbol ColumnCells::DrawStraight(int symbol, int segment, double y, double symbolOffset) {
    const int placed = firstSegment_ + segment - 1;
    if (reel_.ModifySymbolInfo) return DrawModifiedCell(reel_, *bare_, symbol, placed, 0, y, symbolOffset, false);
    return DrawCell(reel_, *bare_, DrawInfo(reel_, symbol), symbol, placed, 0, y, symbolOffset, false);
}

DrawnSymbol ColumnCells::Draw(int symbol, int segment, double y, double symbolOffset) {
    if (!bare_) return reel_.DrawSymbol(symbol, reelNumber_, segment, 0, y, symbolOffset);
    return DrawStraight(symbol, segment, y, symbolOffset);
}

[[gnu::always_inline]] inline void ColumnCells::Row(int symbol, int segment, double y, double symbolOffset) {
    if (!bare_)
        reel_.DrawSymbol(symbol, reelNumber_, segment, 0, y, symbolOffset);
    else if (symbolOffset > 0 && PastBottom(segment, y, symbolOffset))
        // A spinning reel's row below the window: the drawer would only learn the symbol's info and pass it by.
        DrawInfo(reel_, symbol);
    else
        DrawStraight(symbol, segment, y, symbolOffset);
}

// Each cell in drawing order, with its segment and symbol offset: the rows above the window, the window's, the rows below it,
// those beyond the window only with `edges`. In line in both of its callers, rows and all, so that a reel model's reel of a
// cell or two is drawn in one call.
[[gnu::always_inline]] inline void ColumnCells::Rows(const Column& visible, const Column& above, const Column& below,
                                                     std::pair<int, int> edgeSegments, bool edges, double y) {
    const auto [top, bottom] = edgeSegments;
    if (edges)
        for (int i = 1; i <= above.size(); ++i) Row(above[i], top, y, -(above.size() - i + 1));
    for (int i = 1; i <= visible.size(); ++i) Row(visible[i], i, y, 0);
    if (edges)
        for (int i = 1; i <= below.size(); ++i) Row(below[i], bottom, y, i);
}

void ColumnCells::DrawRows(const Column& visible, const Column& above, const Column& below, std::pair<int, int> edgeSegments, bool edges,
                           double y) {
    Rows(visible, above, below, edgeSegments, edges, y);
}

// DrawReel's steps, in its order, with the cells refreshed after the hooks. A moving reel's column is asked for the fade's
// switch, and holds for its rows unless a hook runs after it.
void ColumnCells::DrawReel(SpinRecord& record, const Column& visible, const Column& above, const Column& below) {
    if (record.isDisabled) return;
    Reel& self = reel_;
    const bool done = record.state == "Done"sv;
    const bool edges = !done || (!bottomSegment_ && self.ShouldDrawOversizedAboveBelow());
    const double y = done ? 0 : self.CalculateOffset(record);
    bool current = false;
    if (!done) {
        if (bare_ && Stale(self.game, *bare_)) AskColumnAgain(self, reelNumber_, placed_, *bare_);
        current = bare_.has_value();
        if (bare_ ? bare_->kept->fadeIn : KeptAnswers(self).fadeIn) {
            current = false;
            if (self.IsAnticipated(record.reelIndex)) self.DrawAnticipationFade(record.reelIndex);
        }
    }
    const std::pair<int, int> edgeSegments = bottomSegment_ ? std::pair(1, *bottomSegment_) : self.GetTopAndBottomSegment(visible);
    if (!current || !bottomSegment_)
        Refresh();
    else if (bare_->shown && bare_->kept->zoom)
        bare_->zoomed = self.IsAnticipated(reelNumber_);
    Rows(visible, above, below, edgeSegments, edges, y);
}

namespace {

// Whether the bare standard drawer, with the library's window `window`, would draw any of the cell at the reel's `segment`.
bool ReachesWindow(Reel& reel, const Settings& settings, const YWindow& window, int reelNumber, int segment, int symbol, double y,
                   double symbolOffset) {
    if (reel.ModifySymbolInfo || reel.OversizedCutAtLastCell) return true;
    const double top = ArtTop(settings, settings.Cell(reelNumber, segment), y, symbolOffset);
    return ShowsInWindow(top, DrawInfo(reel, symbol).scaledheight, window);
}

}  // namespace

bool ColumnCells::Reaches(int symbol, int segment, double y, double symbolOffset) const {
    return !bare_ || !bare_->window ||
           ReachesWindow(reel_, *bare_->settings, *bare_->window, reelNumber_, firstSegment_ + segment - 1, symbol, y, symbolOffset);
}

bool ColumnCells::PastBottom(int segment, double y, double symbolOffset) const {
    // The window of an oversized symbol cut at the last cell may reach lower; a layer that modifies the info is asked at
    // every cell.
    if (!bare_ || !bare_->window || reel_.OversizedCutAtLastCell || reel_.ModifySymbolInfo) return false;
    const Settings& settings = *bare_->settings;
    return ArtTop(settings, settings.Cell(reelNumber_, firstSegment_ + segment - 1), y, symbolOffset) >= bare_->window->bottom;
}

WindowReach::WindowReach(Reel& reel, int reelNumber) : reel_(reel), reelNumber_(reelNumber) {
    if (!IsStandardDrawer(reel.DrawSymbol) || !KeepsWindow(reel)) return;
    settings_ = &ActiveSettings(reel.game);
    window_ = WindowOf(*settings_, reelNumber, KeptAnswers(reel));
}

bool WindowReach::operator()(int symbol, int segment, double y, double symbolOffset) const {
    return !window_ || ReachesWindow(reel_, *settings_, *window_, reelNumber_, segment, symbol, y, symbolOffset);
}

// What a reel's rows above were judged under, and the answer.
struct JudgedRowsAbove {
    std::uint64_t writes = 0;
    const GameStage* stage = nullptr;
    double firstY = 0, lastY = 0, cellHeight = 0;
    std::vector<int> symbols;
    std::vector<double> heights;
    bool mayReach = true;
};

// The reel's `Ext<KeptRowsAbove>()`, by reel number.
struct KeptRowsAbove {
    std::vector<JudgedRowsAbove> reels;
};

namespace {

bool StillJudged(Reel& reel, const JudgedRowsAbove& judged, const List<CellPoint>& cells, double cellHeight, const Column& above) {
    if (judged.writes != Tree::Writes() || judged.stage != reel.game.Stage.get() || judged.firstY != cells.front().y ||
        judged.lastY != cells.back().y || judged.cellHeight != cellHeight || std::size_t(above.size()) != judged.symbols.size())
        return false;
    for (int row = 1; row <= above.size(); ++row) {
        const SymbolDrawInfo* const info = reel.drawInfo.Find(above[row]);
        if (above[row] != judged.symbols[row - 1] || !info || info->scaledheight != judged.heights[row - 1]) return false;
    }
    return true;
}

}  // namespace

RowsAboveReach::RowsAboveReach(Reel& reel) : reel_(reel), kept_(reel.Ext<KeptRowsAbove>()) {}

bool RowsAboveReach::MayReach(int reelNumber, const Column& above) const {
    Reel& reel = reel_;
    if (!IsStandardDrawer(reel.DrawSymbol) || !KeepsWindow(reel) || reel.ModifySymbolInfo || reel.OversizedCutAtLastCell) return true;
    const Settings& settings = ActiveSettings(reel.game);
    const List<CellPoint>* const points = settings.reel.Find(reelNumber);
    if (!points || points->empty()) return true;
    const List<CellPoint>& cells = *points;
    std::vector<JudgedRowsAbove>& kept = kept_.reels;
    if (std::size_t(reelNumber) < kept.size() && StillJudged(reel, kept[reelNumber], cells, settings.symbolHeight, above))
        return kept[reelNumber].mayReach;
    for (const int symbol : above)
        if (!reel.drawInfo.Find(symbol)) return true;
    const WindowReach reaches(reel, reelNumber);
    if (std::size_t(reelNumber) >= kept.size()) kept.resize(reelNumber + 1);
    JudgedRowsAbove& judged = kept[reelNumber];
    judged.mayReach = false;
    judged.symbols.clear(), judged.heights.clear();
    for (int row = 1; row <= above.size(); ++row) {
        judged.mayReach = judged.mayReach || reaches(above[row], 1, 0, -(above.size() - row + 1));
        judged.symbols.push_back(above[row]);
        judged.heights.push_back(reel.drawInfo.Find(above[row])->scaledheight);
    }
    judged.writes = Tree::Writes(), judged.stage = reel.game.Stage.get();
    judged.firstY = cells.front().y, judged.lastY = cells.back().y, judged.cellHeight = settings.symbolHeight;
    return judged.mayReach;
}

bool IsStandardDrawer(const AnyHook& drawer) {
    return drawer.IsPlain(DrawSymbolStandard);
}

bool NamesSmartMoviesAsLibrary(const SmartAnimation& smart) {
    return !smart.OnFirstCall && smart.exec.IsPlain(DrawSmartAnimation) && smart.CustomCheck.IsPlain(CustomCheck) &&
           smart.GetSmartIntroMovie.IsPlain(GetSmartIntroMovie) && smart.GetSmartLoopMovie.IsPlain(GetSmartLoopMovie);
}

bool GetsRecordsFromSpinnerState(const Reel& reel) {
    return reel.GetReelRecord.IsPlain(GetReelRecord);
}

bool DrawsStandardReels(const Reel& reel) {
    return reel.Draw.IsPlain(Draw);
}

bool AsksLayoutForOversizedBelow(const Reel& reel) {
    return reel.ShouldDrawOversizedBelow.IsPlain(ShouldDrawOversizedBelow);
}

void DrawReel(Reel& self, SpinRecord& record, const Column& visible, const Column& above, const Column& below, ColumnCells* cells) {
    if (cells) return cells->DrawReel(record, visible, above, below);
    if (record.isDisabled) return;
    if (record.state == "Done"sv) return DrawColumn(self, record.reelIndex, visible, above, below, 0, self.ShouldDrawOversizedAboveBelow());
    const double y = self.CalculateOffset(record);
    if (KeptAnswers(self).fadeIn && self.IsAnticipated(record.reelIndex)) self.DrawAnticipationFade(record.reelIndex);
    DrawColumn(self, record.reelIndex, visible, above, below, y, true);
}

CellMovieDraw PlaceCellMovie(Reel& reel, const WindowCell& place, std::string_view movie, double x, double y) {
    Game& game = reel.game;
    const CellPoint& cell = ActiveSettings(game).Cell(place.reel, place.segment);
    const AssetProperties properties = game.Symbol->GetAnimationProperties(movie);
    const auto [offset, oversized] = MovieOffsetInCell(game, place, properties);
    const SourceCut cut = reel.GetSourceRect(cell.x + x, cell.y + y, place.reel, place.segment, oversized, offset, place.topSegment, 0);
    return {cut, {cut.position.x + offset.x, cut.position.y + (cut.offsetTop ? offset.y : 0)}, properties.scaleX, properties.scaleY};
}

CellMovieOffset MovieOffsetInCell(Game& game, const WindowCell& place, const AssetProperties& properties) {
    const Settings& settings = ActiveSettings(game);
    const Point extra{properties.x + settings.symbolAnimationOffset.x, properties.y + settings.symbolAnimationOffset.y};
    CellMovieOffset result{extra, extra.x != 0 || extra.y != 0};
    const std::string name = game.Stage->GetSymbolName(game.Utility().VisibleSymbols[place.reel][place.segment]);
    if (const auto found = settings.symbolOffsets.find(name); found != settings.symbolOffsets.end() && found->second.animationOffset)
        result.offset.x += found->second.animationOffset->x, result.offset.y += found->second.animationOffset->y;
    return result;
}

}  // namespace rw
