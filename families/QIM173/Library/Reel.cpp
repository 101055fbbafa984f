// The reel library on half columns: a reel moves, clips and draws only its half's two cells of the column's four, and
// every symbol passes through its block's flat tile mapper.
#include "common/Library/Reel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Library/DrawRecords.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "families/QIM173/QIM173.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {

// A record's state and direction, asked at every half, are compared as views of literals: with no library call.
using namespace std::literals;

namespace {

constexpr int Columns = 6;

// The first of the half's two rows in the column's list.
int FirstRow(const SpinRecord& record) {
    return record.reelIndex > Columns ? 3 : 1;
}

// The window of the half of a column whose cells lie at these points.
YWindow WindowOfCells(const Settings& settings, const BlockShared& shared, const CellPoint& top, const CellPoint& bottom) {
    return {top.y + shared.cutoffTop, bottom.y + settings.symbolHeight + shared.cutoffBottom};
}

YWindow HalfWindow(const Settings& settings, const BlockShared& shared, int column, int row) {
    const int first = row > 2 ? 3 : 1;
    return WindowOfCells(settings, shared, settings.Cell(column, first), settings.Cell(column, first + 1));
}

// Where a symbol of a half goes, cut at the half's window: `drawn` tells whether any of it shows. `custom` gives the part of
// the image that the settings' custom offset takes off its right and bottom edges, asked only of a symbol that is cut.
template <class Custom>
DrawnSymbol PlaceInHalf(const Settings& settings, const SymbolDrawInfo& info, const CellPoint& cell, const YWindow& window, double x,
                        double y, double symbolOffset, Custom custom) {
    DrawnSymbol drawn{.x = cell.x + x, .y = cell.y + y + symbolOffset * settings.symbolHeight};
    if (drawn.y + info.scaledheight <= window.top || drawn.y >= window.bottom) return drawn;
    drawn.drawn = true;
    if (drawn.y < window.top || drawn.y + info.scaledheight > window.bottom) {
        const Point cut = custom();
        drawn.source = Rect{.left = 0,
                            .top = std::max(0.0, (window.top - drawn.y) / info.scaley),
                            .right = info.imgwidth - cut.x,
                            .bottom = std::min(info.imgheight - cut.y, (window.bottom - drawn.y) / info.scaley)};
        drawn.y = std::max(drawn.y, window.top);
    }
    return drawn;
}

int SymbolLayer(Game& game, int symbol, int staticLayer) {
    return game.Symbol->Attr(symbol, "Oversized") ? game.Layer("OversizedStatic") : staticLayer;
}

Point CustomCut(const Settings& settings, const SymbolDrawInfo& info) {
    const auto found = settings.symbolOffsets.find(info.name);
    if (found == settings.symbolOffsets.end() || !found->second.offset) return {};
    return {found->second.offset->x / info.scalex, found->second.offset->y / info.scaley};
}

DrawnSymbol DrawHalfSymbol(Reel& self, int symbol, int column, int row, double x, double y, double symbolOffset, bool);
void DrawHalf(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below);
void DrawHalfOf(Reel& self, HalfScene& scene, SpinRecord& record, const Column& visible, const Column& above, const Column& below);

}  // namespace

// What the halves drawn in the spinner's update share: `reel.Ext<HalfScene>()` of the game's reel, which every half asks.
struct HalfScene {
    // What every half asks first, learnt at the first half of an update.
    struct Common {
        bool independent = false;
        const Settings* settings = nullptr;
        BlockSymbol* blocks = nullptr;
        BlockShared shared;
        IndependentSpinner* spinner = nullptr;
        // The reel's own extension, which a half's clip sets.
        IndependentReel* earlier = nullptr;
        // The reel's drawer and the pack's cell drawer keep their bodies, so that a half's symbols are drawn straight.
        bool direct = false;
        // The spinner's numbering keeps the pack's body: a half's second cell lies under its first.
        bool downward = false;
        // GetSpriteObj keeps the family's body: a cell's key is its block's kept one.
        bool keptKeys = false;
        // The symbols' surface, asked at the first half drawn straight, as the library asks it once for a frame's columns.
        Surface* surface = nullptr;
    };

    bool open = false;
    Maybe<Common> common;
    // Each symbol's layer. While Attr passes the stage's answer on and the stage the evaluator's, it depends only on the
    // layout and the symbol answers, and is kept across updates while their generations and the stage stay; else it is
    // asked again in each update. Grown to the symbols drawn, then kept, so that an update allocates none.
    std::vector<std::optional<int>> layers;
    Generations layersUnder;
    const GameStage* layersStage = nullptr;
    bool layersKept = false;
    // The host's record of the halves' sprites.
    DrawRecords records;
    // Each symbol's custom cut, asked once an update: the settings are not the layout's.
    std::vector<std::optional<Point>> cuts;
    // The layout's count of writes when they were learnt: a layer may write it at a landing between two halves.
    std::uint64_t writes = 0;

    // Where an independent reel's two segments lie on the display, and their blocks' kept keys (empty past the family's
    // blocks). `whole` where they fill the top or bottom half of a column, so that they share its window and their block.
    struct Place {
        DisplayCell first, second;
        bool whole = false;
        std::array<std::string_view, 2> keys;
    };
    // The place of each independent reel, by independent reel from 0: only the update's shape, the segments per independent
    // reel and the layout decide it, so it is kept across updates while they stay.
    struct Numbering {
        List<int> shape;
        int perReel = 0;
        std::uint64_t writes = 0;
        std::vector<std::optional<Place>> places;
    };
    Numbering numbering;

    // Outside an update, or after a write to the layout, asked afresh.
    Common& Learn(Reel& reel) { return open && common && writes == Tree::Writes() ? *common : Relearn(reel); }

    Common& Relearn(Reel& reel) {
        writes = Tree::Writes();
        Game& game = reel.game;
        KeepLayers(game);
        std::fill(cuts.begin(), cuts.end(), std::nullopt);
        BlockSymbol& blocks = BlockSymbolOf(game);
        IndependentReel& earlier = reel.Ext<IndependentReel>();
        common = Common{.independent = IsIndependentStage(game),
                        .settings = &ActiveSettings(game),
                        .blocks = &blocks,
                        .shared = blocks.Shared(game),
                        .keptKeys = blocks.KeepsSpriteObj()};
        if (!common->independent) return *common;
        common->spinner = &IndependentSpinnerOf(game);
        common->earlier = &earlier;
        common->direct = DrawsByDisplayCell(reel) && earlier.independent_DrawSymbol.IsPlain(&DrawHalfSymbol);
        common->downward = NumbersDownEachReel(*common->spinner);
        KeepNumbering(*common->spinner);
        return *common;
    }

    // Forgets the kept numbering unless what it was learnt under still holds.
    void KeepNumbering(const IndependentSpinner& spinner) {
        Numbering& kept = numbering;
        if (kept.writes == writes && kept.perReel == spinner.NumSegmentsPerIndReel && kept.shape == spinner.updateShape) return;
        kept.writes = writes, kept.perReel = spinner.NumSegmentsPerIndReel, kept.shape = spinner.updateShape;
        std::fill(kept.places.begin(), kept.places.end(), std::nullopt);
    }

    // The kept place of an independent reel, empty until learnt; null outside an update or where the segments per
    // independent reel changed within it.
    std::optional<Place>* KeptPlace(const IndependentSpinner& spinner, int independentReel) {
        if (!open || independentReel < 1 || spinner.updateShape.empty() || numbering.perReel != spinner.NumSegmentsPerIndReel)
            return nullptr;
        std::vector<std::optional<Place>>& places = numbering.places;
        if (std::size_t(independentReel) > places.size()) places.resize(independentReel);
        return &places[independentReel - 1];
    }

    // Forgets the layers unless what they were learnt under still holds.
    void KeepLayers(Game& game) {
        host::Evaluator* const evaluator = game.host.evaluator;
        const bool keeps = evaluator && AttrAsksStage(*game.Symbol) && AsksEvaluatorForAttributes(*game.Stage);
        const Generations now{.layout = Tree::Writes(), .symbols = evaluator ? evaluator->SymbolGeneration() : 0};
        if (keeps && layersKept && layersUnder == now && layersStage == game.Stage.get()) return;
        std::fill(layers.begin(), layers.end(), std::nullopt);
        layersKept = keeps, layersUnder = now, layersStage = game.Stage.get();
    }

    int Layer(Game& game, int symbol, int staticLayer) {
        if (!open || symbol < 0 || writes != Tree::Writes()) return SymbolLayer(game, symbol, staticLayer);
        if (std::size_t(symbol) >= layers.size()) layers.resize(symbol + 1);
        std::optional<int>& layer = layers[symbol];
        if (!layer) layer = SymbolLayer(game, symbol, staticLayer);
        return *layer;
    }

    // A symbol's custom cut, from its kept info: one that a layer modifies for a draw is asked at each.
    Point Cut(const Reel& reel, const Settings& settings, int symbol, const SymbolDrawInfo& info) {
        if (!open || symbol < 0 || reel.ModifySymbolInfo) return CustomCut(settings, info);
        if (std::size_t(symbol) >= cuts.size()) cuts.resize(symbol + 1);
        std::optional<Point>& cut = cuts[symbol];
        if (!cut) cut = CustomCut(settings, info);
        return *cut;
    }
};

HalfUpdate::HalfUpdate(Game& game) : game_(game), reel_(*game.Reel), scene_(reel_.Ext<HalfScene>()), owner_(!scene_.open) {
    if (!owner_) return;
    scene_.open = true;
    scene_.common.reset();
}

HalfUpdate::~HalfUpdate() {
    if (owner_) scene_.open = false;
}

void HalfUpdate::Draw(SpinRecord& record, Column& visible, Column& above, Column& below) {
    Reel& reel = *game_.Reel;
    if (&reel == &reel_ && reel.Draw.IsPlain(&DrawHalf)) return DrawHalfOf(reel, scene_, record, visible, above, below);
    reel.Draw(record, visible, above, below);
}

namespace {

void DrawPlaced(Surface& surface, const SymbolDrawInfo& info, const DrawnSymbol& drawn, int layer, std::string_view key) {
    surface.DrawSprite(info.name, drawn.x, drawn.y, layer, std::nullopt, drawn.source ? &*drawn.source : nullptr, info.scalex, info.scaley,
                       {.renderKey = key});
}

DrawnSymbol DrawHalfSymbol(Reel& self, int symbol, int column, int row, double x, double y, double symbolOffset, bool) {
    Game& game = self.game;
    SymbolDrawInfo modified;
    const SymbolDrawInfo& info = ModifiedDrawInfo(self, symbol, modified);
    const Settings& settings = ActiveSettings(game);
    BlockSymbol& blocks = BlockSymbolOf(game);
    const BlockShared shared = blocks.Shared(game);
    const DrawnSymbol drawn = PlaceInHalf(settings, info, settings.Cell(column, row), HalfWindow(settings, shared, column, row), x, y,
                                          symbolOffset, [&] { return CustomCut(settings, info); });
    if (!drawn.drawn) return drawn;
    const int layer = SymbolLayer(game, symbol, shared.staticLayer);
    std::string room;
    const std::string_view key = blocks.SpriteObj(column, row, room);
    DrawPlaced(self.GetSymbolSurface(), info, drawn, layer, key);
    return drawn;
}

void ShiftHalf(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    const int f = FirstRow(record);
    if (record.direction == "Down"sv) {
        for (int i = below.size(); i >= 2; --i) below[i] = below[i - 1];
        below[1] = visible[f + 1];
        visible[f + 1] = visible[f];
        visible[f] = above[above.size()];
        for (int i = above.size(); i >= 2; --i) above[i] = above[i - 1];
        above[1] = self.PullNewSymbol(record);
    } else if (record.direction == "Up"sv) {
        for (int i = 1; i < above.size(); ++i) above[i] = above[i + 1];
        above[above.size()] = visible[f];
        visible[f] = visible[f + 1];
        visible[f + 1] = below[1];
        for (int i = 1; i < below.size(); ++i) below[i] = below[i + 1];
        below[below.size()] = self.PullNewSymbol(record);
    }
}

// The draws of one half in a frame. While the reel's drawer and the pack's cell drawer keep their bodies, so that the half's
// symbols would come to DrawHalfSymbol one by one, what they share is asked once: the half's display cells, their points,
// window and tile keys, and in the spinner's update what all halves share once for them. Otherwise each symbol goes through
// the reel's DrawSymbol as before.
class HalfDraw {
public:
    HalfDraw(Reel& reel, HalfScene& scene, int independentReel)
        : reel_(reel), independentReel_(independentReel), scene_(scene), common_(scene.Learn(reel)) {
        if (!common_.direct) return;
        const Settings& settings = *common_.settings;
        const HalfScene::Place place = Locate(reel, independentReel);
        const List<CellPoint>& column = settings.reel[place.first.reel];
        const CellPoint& top = column[place.first.segment];
        const CellPoint& bottom =
            place.second.reel == place.first.reel ? column[place.second.segment] : settings.Cell(place.second.reel, place.second.segment);
        // Cells that fill the top or bottom half of a column share its window, which their points give, and lie in one block.
        const YWindow window = place.whole ? WindowOfCells(settings, common_.shared, top, bottom)
                                           : HalfWindow(settings, common_.shared, place.first.reel, place.first.segment);
        // Empty keys where GetSpriteObj is asked at each draw.
        const bool keyed = common_.keptKeys;
        cells_[0] = {.cell = place.first, .point = &top, .window = window, .key = keyed ? place.keys[0] : std::string_view()};
        cells_[1] = {.cell = place.second,
                     .point = &bottom,
                     .window = place.whole ? window : HalfWindow(settings, common_.shared, place.second.reel, place.second.segment),
                     .key = keyed ? place.keys[1] : std::string_view()};
        if (!common_.surface) common_.surface = &reel.GetSymbolSurface();
        surface_ = common_.surface;
    }

    // The half's two segments from `visible[first]` moved by `y`, and a spinning half's rows beside them: `above` at its
    // first segment, `below` at its second.
    void Rows(const Column& visible, int first, const Column* above, const Column* below, double y) const {
        if (!common_.direct) return Hooked(visible, first, above, below, y);
        if (above)
            for (int i = 1; i <= above->size(); ++i) Row((*above)[i], cells_[0], y, -(above->size() - i + 1));
        for (int k = 1; k <= 2; ++k) Row(visible[first + k - 1], cells_[k - 1], y, 0);
        if (below)
            for (int i = 1; i <= below->size(); ++i) {
                // A row wholly below the window, whatever its art, would only learn its symbol's info and pass it by.
                if (!reel_.ModifySymbolInfo && PastBottom(cells_[1], y, i))
                    DrawInfo(reel_, (*below)[i]);
                else
                    Row((*below)[i], cells_[1], y, i);
            }
    }

private:
    // A display cell of the half, its point and window, and its tile key: empty where GetSpriteObj is asked at each draw.
    struct Cell {
        DisplayCell cell;
        const CellPoint* point = nullptr;
        YWindow window;
        std::string_view key;
    };

    // The same rows, each through the reel's DrawSymbol at the half's segment.
    [[gnu::noinline]] void Hooked(const Column& visible, int first, const Column* above, const Column* below, double y) const {
        if (above)
            for (int i = 1; i <= above->size(); ++i) reel_.DrawSymbol((*above)[i], independentReel_, 1, 0, y, -(above->size() - i + 1));
        for (int k = 1; k <= 2; ++k) reel_.DrawSymbol(visible[first + k - 1], independentReel_, k, 0, y, 0);
        if (below)
            for (int i = 1; i <= below->size(); ++i) reel_.DrawSymbol((*below)[i], independentReel_, 2, 0, y, i);
    }

    // The symbol at one of the half's cells, moved by `y` and by `symbolOffset` cells.
    void Row(int symbol, const Cell& cell, double y, double symbolOffset) const {
        if (reel_.ModifySymbolInfo) return RowModified(symbol, cell, y, symbolOffset);
        Draw(DrawInfo(reel_, symbol), symbol, cell, y, symbolOffset);
    }

    // Whether the symbol's top, as PlaceInHalf places it, lies on or below the window's bottom.
    bool PastBottom(const Cell& cell, double y, double symbolOffset) const {
        return cell.point->y + y + symbolOffset * common_.settings->symbolHeight >= cell.window.bottom;
    }

    // A copy of the info is made only for a layer that modifies it.
    [[gnu::noinline]] void RowModified(int symbol, const Cell& cell, double y, double symbolOffset) const {
        SymbolDrawInfo modified;
        Draw(ModifiedDrawInfo(reel_, symbol, modified), symbol, cell, y, symbolOffset);
    }

    // In line in each row, as it runs for every symbol drawn and its call cost as much as a fifth of it.
    [[gnu::always_inline]] void Draw(const SymbolDrawInfo& info, int symbol, const Cell& cell, double y, double symbolOffset) const {
        const Settings& settings = *common_.settings;
        const DrawnSymbol drawn = PlaceInHalf(settings, info, *cell.point, cell.window, 0, y, symbolOffset,
                                              [&] { return scene_.Cut(reel_, settings, symbol, info); });
        if (!drawn.drawn) return;
        const int layer = scene_.Layer(reel_.game, symbol, common_.shared.staticLayer);
        if (cell.key.empty()) return DrawAsked(info, drawn, layer, cell.cell);
        scene_.records.KeyedSprite(*surface_, info.name, drawn.x, drawn.y, layer, drawn.source ? &*drawn.source : nullptr, info.scalex,
                                   info.scaley, cell.key);
    }

    // With the key that GetSpriteObj gives.
    [[gnu::noinline]] void DrawAsked(const SymbolDrawInfo& info, const DrawnSymbol& drawn, int layer, const DisplayCell& cell) const {
        std::string room;
        DrawPlaced(*surface_, info, drawn, layer, common_.blocks->SpriteObj(cell.reel, cell.segment, room));
    }

    // Where the half's segments lie on the display, as PlaceOnDisplay puts them, and the reel clipped to the half as it
    // clips it: while the spinner keeps the pack's numbering, kept across updates once found.
    HalfScene::Place Locate(Reel& reel, int independentReel) const {
        if (!common_.downward) {
            // Segment 1 first, so that the clip left on the reel is segment 2's.
            const DisplayCell first = PlaceOnDisplay(reel, independentReel, 1);
            return Placed(first, PlaceOnDisplay(reel, independentReel, 2));
        }
        const IndependentSpinner& spinner = *common_.spinner;
        std::optional<HalfScene::Place>* const kept = scene_.KeptPlace(spinner, independentReel);
        if (kept && *kept) {
            // The settings as the clip asks them, afresh.
            ClipToIndependentReel(*common_.earlier, ActiveSettings(reel.game), spinner, (*kept)->first);
            return **kept;
        }
        const DisplayCell first = FindFirst(reel, independentReel);
        const HalfScene::Place place = Placed(first, {first.reel, first.segment + 1});
        if (kept) kept->emplace(place);
        return place;
    }

    static HalfScene::Place Placed(const DisplayCell& first, const DisplayCell& second) {
        const bool whole = second.reel == first.reel && second.segment == first.segment + 1 && (first.segment == 1 || first.segment == 3);
        const std::string_view key = CellFlatKey(first.reel, first.segment);
        return {first, second, whole, {key, whole ? key : CellFlatKey(second.reel, second.segment)}};
    }

    // The display cell of the half's first segment, found in the update's numbering, else asked of the spinner.
    DisplayCell FindFirst(Reel& reel, int independentReel) const {
        const IndependentSpinner& spinner = *common_.spinner;
        const DisplayCell* const first = spinner.updateCells.Find(independentReel);
        if (!first) return PlaceOnDisplay(reel, independentReel, 1);
        ClipToIndependentReel(reel, spinner, *first);
        return *first;
    }

    Reel& reel_;
    int independentReel_;
    HalfScene& scene_;
    HalfScene::Common& common_;
    std::array<Cell, 2> cells_;
    Surface* surface_ = nullptr;
};

void DrawHalfOf(Reel& self, HalfScene& scene, SpinRecord& record, const Column& visible, const Column& above, const Column& below) {
    if (record.isDisabled) return;
    const int f = FirstRow(record), reel = record.reelIndex;
    if (record.state == "Done"sv) return HalfDraw(self, scene, reel).Rows(visible, f, nullptr, nullptr, 0);
    // The offset first: the reel's clip that it may ask is still the last half's.
    const double y = self.CalculateOffset(record);
    HalfDraw(self, scene, reel).Rows(visible, f, &above, &below, y);
}

void DrawHalf(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    DrawHalfOf(self, self.Ext<HalfScene>(), record, visible, above, below);
}

// A slam lets a reel run its last two advances, which fill both of its cells from the end of its strip.
void SlamHalf(ReelSlam& self, SpinRecord& record, Column&, Column& above, Column& below) {
    if (record.slammed) return;
    Game& game = self.game;
    record.splineTime = std::max(record.splineTime, 0.0);
    if (record.state != "Done"sv &&
        (record.advances < record.currentAdvanceCount - record.segCount || record.advances > record.currentAdvanceCount))
        record.advances = record.currentAdvanceCount - BlockGeometryOf(game).numOfSegmentsPerBlock;
    if (record.direction == "Down"sv) {
        if (!above.empty()) above.back() = game.Reel->PullNewSymbol(record);
    } else if (!below.empty()) {
        below.back() = game.Reel->PullNewSymbol(record);
    }
    self.Reset();
    record.dontStop = false;
    record.speed = game.LYT.Number("SPINNER.SPEED");
    record.slammed = true;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Ext<IndependentReel>().independent_DrawSymbol = DrawHalfSymbol;
    reel.ShiftSymbolMatrix = ShiftHalf;
    reel.Draw = DrawHalf;
    reel.Slam->exec = SlamHalf;
}

const Module module{"Library/Reel", Load};

}  // namespace

}  // namespace rw
