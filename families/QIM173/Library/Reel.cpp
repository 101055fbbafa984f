// The reel library on half columns: a reel moves, clips and draws only its half's two cells of the column's four, and
// every symbol passes through its block's flat tile mapper.
#include "common/Library/Reel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM173/QIM173.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

constexpr int Columns = 6;

// The first of the half's two rows in the column's list.
int FirstRow(const SpinRecord& record) {
    return record.reelIndex > Columns ? 3 : 1;
}

YWindow HalfWindow(const Settings& settings, const BlockShared& shared, int column, int row) {
    const int first = row > 2 ? 3 : 1;
    return {settings.Cell(column, first).y + shared.cutoffTop,
            settings.Cell(column, first + 1).y + settings.symbolHeight + shared.cutoffBottom};
}

// Where a symbol of a half goes, cut at the half's window: `drawn` tells whether any of it shows.
DrawnSymbol PlaceInHalf(const Settings& settings, const SymbolDrawInfo& info, const CellPoint& cell, const YWindow& window, double x,
                        double y, double symbolOffset) {
    DrawnSymbol drawn{.x = cell.x + x, .y = cell.y + y + symbolOffset * settings.symbolHeight};
    if (drawn.y + info.scaledheight <= window.top || drawn.y >= window.bottom) return drawn;
    drawn.drawn = true;
    if (drawn.y < window.top || drawn.y + info.scaledheight > window.bottom) {
        Point custom;
        if (const auto found = settings.symbolOffsets.find(info.name); found != settings.symbolOffsets.end() && found->second.offset)
            custom = {found->second.offset->x / info.scalex, found->second.offset->y / info.scaley};
        drawn.source = Rect{.left = 0,
                            .top = std::max(0.0, (window.top - drawn.y) / info.scaley),
                            .right = info.imgwidth - custom.x,
                            .bottom = std::min(info.imgheight - custom.y, (window.bottom - drawn.y) / info.scaley)};
        drawn.y = std::max(drawn.y, window.top);
    }
    return drawn;
}

int SymbolLayer(Game& game, int symbol, int staticLayer) {
    return game.Symbol->Attr(symbol, "Oversized") ? game.Layer("OversizedStatic") : staticLayer;
}

}  // namespace

// What the halves drawn in the spinner's update share: `game.Ext<HalfScene>()`.
struct HalfScene {
    // What every half asks first, learnt at the first half of an update.
    struct Common {
        bool independent = false;
        const Settings* settings = nullptr;
        BlockSymbol* blocks = nullptr;
        BlockShared shared;
        IndependentReel* earlier = nullptr;
        IndependentSpinner* spinner = nullptr;
    };

    bool open = false;
    std::optional<Common> common;
    // The layers asked, by symbol. Grown to the symbols drawn, then kept, so that an update allocates none.
    std::vector<std::optional<int>> layers;
    // The layout's count of writes when they were learnt: a layer may write it at a landing between two halves.
    std::uint64_t writes = 0;

    // Outside an update, or after a write to the layout, asked afresh.
    Common& Learn(Reel& reel) {
        if (open && common && writes == Tree::Writes()) return *common;
        writes = Tree::Writes();
        std::fill(layers.begin(), layers.end(), std::nullopt);
        Game& game = reel.game;
        common = Common{.independent = IsIndependentStage(game),
                        .settings = &ActiveSettings(game),
                        .blocks = &BlockSymbolOf(game),
                        .shared = BlockSymbolOf(game).Shared(game),
                        .earlier = &reel.Ext<IndependentReel>()};
        if (common->independent) common->spinner = &IndependentSpinnerOf(game);
        return *common;
    }

    int Layer(Game& game, int symbol, int staticLayer) {
        if (!open || symbol < 0 || writes != Tree::Writes()) return SymbolLayer(game, symbol, staticLayer);
        if (std::size_t(symbol) >= layers.size()) layers.resize(symbol + 1);
        std::optional<int>& layer = layers[symbol];
        if (!layer) layer = SymbolLayer(game, symbol, staticLayer);
        return *layer;
    }
};

HalfUpdate::HalfUpdate(Game& game) : scene_(game.Ext<HalfScene>()), owner_(!scene_.open) {
    if (!owner_) return;
    scene_.open = true;
    scene_.common.reset();
}

HalfUpdate::~HalfUpdate() {
    if (owner_) scene_.open = false;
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
    const DrawnSymbol drawn =
        PlaceInHalf(settings, info, settings.Cell(column, row), HalfWindow(settings, shared, column, row), x, y, symbolOffset);
    if (!drawn.drawn) return drawn;
    const int layer = SymbolLayer(game, symbol, shared.staticLayer);
    std::string room;
    const std::string_view key = blocks.SpriteObj(column, row, room);
    DrawPlaced(self.GetSymbolSurface(), info, drawn, layer, key);
    return drawn;
}

void ShiftHalf(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    const int f = FirstRow(record);
    if (record.direction == "Down") {
        for (int i = below.size(); i >= 2; --i) below[i] = below[i - 1];
        below[1] = visible[f + 1];
        visible[f + 1] = visible[f];
        visible[f] = above[above.size()];
        for (int i = above.size(); i >= 2; --i) above[i] = above[i - 1];
        above[1] = self.PullNewSymbol(record);
    } else if (record.direction == "Up") {
        for (int i = 1; i < above.size(); ++i) above[i] = above[i + 1];
        above[above.size()] = visible[f];
        visible[f] = visible[f + 1];
        visible[f + 1] = below[1];
        for (int i = 1; i < below.size(); ++i) below[i] = below[i + 1];
        below[below.size()] = self.PullNewSymbol(record);
    }
}

// The draws of one half in a frame. While the reel's drawer and the pack's cell drawer keep their bodies, so that the half's
// symbols would come to DrawHalfSymbol one by one, what they share is asked once: the half's display cells, window and
// tile keys, and in the spinner's update what all halves share once for them. Otherwise each symbol goes through the
// reel's DrawSymbol as before.
class HalfDraw {
public:
    HalfDraw(Reel& reel, int independentReel)
        : reel_(reel), independentReel_(independentReel), scene_(reel.game.Ext<HalfScene>()), common_(scene_.Learn(reel)) {
        direct_ = common_.independent && DrawsByDisplayCell(reel) && common_.earlier->independent_DrawSymbol.Is(&DrawHalfSymbol) &&
                  !common_.earlier->independent_DrawSymbol.probe;
        if (!direct_) return;
        const bool downward = NumbersDownEachReel(*common_.spinner);
        for (int k = 0; k < 2; ++k) {
            cells_[k] =
                k > 0 && downward ? DisplayCell{cells_[0].reel, cells_[0].segment + 1} : PlaceOnDisplay(reel, independentReel, k + 1);
            windows_[k] = HalfWindow(*common_.settings, common_.shared, cells_[k].reel, cells_[k].segment);
            keys_[k] = common_.blocks->KeptSpriteObj(cells_[k].reel, cells_[k].segment);
        }
        surface_ = &reel.GetSymbolSurface();
    }

    // The symbol at the half's segment `k`, moved by `y` and by `symbolOffset` cells.
    void operator()(int symbol, int k, double y, double symbolOffset) const {
        if (!direct_) {
            reel_.DrawSymbol(symbol, independentReel_, k, 0, y, symbolOffset);
            return;
        }
        const DisplayCell& cell = cells_[k - 1];
        const Settings& settings = *common_.settings;
        SymbolDrawInfo modified;
        const SymbolDrawInfo& info = ModifiedDrawInfo(reel_, symbol, modified);
        const DrawnSymbol drawn = PlaceInHalf(settings, info, settings.Cell(cell.reel, cell.segment), windows_[k - 1], 0, y, symbolOffset);
        if (!drawn.drawn) return;
        const int layer = scene_.Layer(reel_.game, symbol, common_.shared.staticLayer);
        std::string room;
        const std::string_view key = keys_[k - 1].empty() ? common_.blocks->SpriteObj(cell.reel, cell.segment, room) : keys_[k - 1];
        DrawPlaced(*surface_, info, drawn, layer, key);
    }

private:
    Reel& reel_;
    int independentReel_;
    HalfScene& scene_;
    HalfScene::Common& common_;
    bool direct_;
    std::array<DisplayCell, 2> cells_;
    std::array<YWindow, 2> windows_{};
    // Empty where GetSpriteObj is asked at each draw.
    std::array<std::string_view, 2> keys_;
    Surface* surface_ = nullptr;
};

void DrawHalf(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.isDisabled) return;
    const int f = FirstRow(record), reel = record.reelIndex;
    if (record.state == "Done") {
        const HalfDraw draw(self, reel);
        for (int k = 1; k <= 2; ++k) draw(visible[f + k - 1], k, 0, 0);
        return;
    }
    // The offset first: the reel's clip that it may ask is still the last half's.
    const double y = self.CalculateOffset(record);
    const HalfDraw draw(self, reel);
    for (int i = 1; i <= above.size(); ++i) draw(above[i], 1, y, -(above.size() - i + 1));
    for (int k = 1; k <= 2; ++k) draw(visible[f + k - 1], k, y, 0);
    for (int i = 1; i <= below.size(); ++i) draw(below[i], 2, y, i);
}

// A slam lets a reel run its last two advances, which fill both of its cells from the end of its strip.
void SlamHalf(ReelSlam& self, SpinRecord& record, Column&, Column& above, Column& below) {
    if (record.slammed) return;
    Game& game = self.game;
    record.splineTime = std::max(record.splineTime, 0.0);
    if (record.state != "Done" &&
        (record.advances < record.currentAdvanceCount - record.segCount || record.advances > record.currentAdvanceCount))
        record.advances = record.currentAdvanceCount - BlockGeometryOf(game).numOfSegmentsPerBlock;
    if (record.direction == "Down") {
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
