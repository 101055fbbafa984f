// The reel library on half columns: a reel moves, clips and draws only its half's two cells of the column's four, and
// every symbol passes through its block's flat tile mapper.
#include "common/Library/Reel.h"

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

DrawnSymbol DrawHalfSymbol(Reel& self, int symbol, int column, int row, double x, double y, double symbolOffset, bool) {
    Game& game = self.game;
    SymbolDrawInfo modified;
    const SymbolDrawInfo& info = ModifiedDrawInfo(self, symbol, modified);
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(column, row);
    DrawnSymbol drawn{.x = cell.x + x, .y = cell.y + y + symbolOffset * settings.symbolHeight};
    BlockSymbol& blocks = BlockSymbolOf(game);
    const BlockShared shared = blocks.Shared(game);
    const YWindow window = HalfWindow(settings, shared, column, row);
    if (drawn.y + info.scaledheight <= window.top || drawn.y >= window.bottom) return drawn;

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
    const int layer = game.Symbol->Attr(symbol, "Oversized") ? game.Layer("OversizedStatic") : shared.staticLayer;
    const std::string key = blocks.GetSpriteObj(column, row);
    self.GetSymbolSurface().DrawSprite(info.name, drawn.x, drawn.y, layer, std::nullopt, drawn.source ? &*drawn.source : nullptr,
                                       info.scalex, info.scaley, {.renderKey = key});
    drawn.drawn = true;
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

void DrawHalf(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.isDisabled) return;
    const int f = FirstRow(record), reel = record.reelIndex;
    if (record.state == "Done") {
        for (int k = 1; k <= 2; ++k) self.DrawSymbol(visible[f + k - 1], reel, k, 0, 0, 0);
        return;
    }
    const double y = self.CalculateOffset(record);
    for (int i = 1; i <= above.size(); ++i) self.DrawSymbol(above[i], reel, 1, 0, y, -(above.size() - i + 1));
    for (int k = 1; k <= 2; ++k) self.DrawSymbol(visible[f + k - 1], reel, k, 0, y, 0);
    for (int i = 1; i <= below.size(); ++i) self.DrawSymbol(below[i], reel, 2, 0, y, i);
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
