// The reels of a lucky-symbols game: every lucky symbol carries its border while the reels spin and rest, the bonus symbols
// share one looping movie, and everything is cut at the reel window.
#include "common/Library/Reel.h"

#include <cmath>

#include "common/Library/Symbol.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

// The size of the symbol movies' source images.
constexpr double MovieHeight = 168, MovieWidth = 224;

// Cuts a sprite or movie at the reel window: CutAtWindowEdges gets the top of the top segment's
// cell and the bottom of the last segment's cell, and oversized images then get a larger source at
// the cut edge. The offset argument is not read; callers add their offset to the returned position
// themselves.
LuckyCut GetSourceRect2(Reel& self, double x, double y, int reel, int segment, bool oversized, Point, int topSegment, double H, double W) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double bridge = XBridgeScale(game);
    // DrawSymbol multiplies its scales by this same factor, so a 168 high movie at a factor of 2
    // is cut as 84 high.
    H /= bridge;
    W /= bridge;
    const double cell = settings.symbolHeight;
    // A height set under the symbol's name replaces only h; the oversized steps below still work
    // with H.
    double h = H;
    if (const int* const shown = FindCell(game.Utility().VisibleSymbols, reel, segment))
        if (const std::optional<double> own = settings.Keys.FindNumber(Cat(game.Stage->GetSymbolName(*shown), "ImageHeight"))) h = *own;

    LuckyCut cut = CutAtWindowEdges({x, y}, settings.Cell(reel, topSegment).y,
                                    settings.Cell(reel, self.GetSegCount(reel, segment)).y + cell, cell, W, H, h);
    // An edge of Top or Bottom must come with a source rectangle, which is dereferenced here
    // unchecked. For a 224 by 168 movie at a factor of 1, right becomes 448, bottom 336, and top
    // moves down by 84. Clearing offsetTop makes the lucky border and AnimateSymbol leave out
    // their y offset.
    if (oversized && cut.edge == WindowEdge::Top) {
        cut.source->right = W + W;
        cut.source->bottom = H + H;
        cut.source->top += H / 2;
        cut.offsetTop = false;
    } else if (oversized && cut.edge == WindowEdge::Bottom) {
        // At the bottom edge the source top stays, bottom grows by half the image height, and
        // offsetTop keeps the value the cut gave it.
        cut.source->right = W + W, cut.source->bottom += H / 2;
    }
    return cut;
}

// The pointer leads into the cut itself, so use it only while that cut lives; it is null when the
// cut has no source rectangle.
const Rect* SourceOf(const LuckyCut& cut) {
    return cut.source ? &*cut.source : nullptr;
}

// A sprite's static offset, and whether the layout's sprite properties place it as an oversized one.
std::pair<Point, bool> StaticOffset(Game& game, std::string_view sprite) {
    const Settings& settings = ActiveSettings(game);
    // An entry in the settings wins over the layout and is never oversized, even when it holds no
    // offset and so counts as zero.
    if (const auto found = settings.symbolOffsets.find(sprite); found != settings.symbolOffsets.end())
        return {found->second.offset.value_or(Point{}), false};
    const Tree& entry = game.LYT.Find("SPRITE_PROPERTIES").At(sprite);
    if (!entry.IsTable()) return {{}, false};
    const Tree& staged = StageEntry(game, entry);
    // Being listed in the layout is enough to be oversized, even where both offsets are missing
    // and read as 0.
    return {{staged.Number("xOffset", 0), staged.Number("yOffset", 0)}, true};
}

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double rows, bool) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    LuckyReel& lucky = self.Ext<LuckyReel>();
    const std::string sprite = self.GetSymbolSpriteAtPosition(symbol, reel, segment);
    const WindowCell place = self.SymbolPositionAdjustments(reel, segment);
    const CellPoint& cell = settings.Cell(place.reel, place.segment);
    // The rows argument shifts by whole cell heights: 1.5 rows of height 100 add 150 to y.
    const double atX = cell.x + x, atY = cell.y + y + rows * settings.symbolHeight;
    auto [offset, oversized] = StaticOffset(game, sprite);
    const double bridge = XBridgeScale(game);
    const int layer = game.Layer("SymbolStatic");

    DrawnSymbol drawn;
    if (!game.Symbol->Attr(symbol, "Bonus")) {
        const LuckyCut cut = lucky.GetSourceRect2(atX, atY, place.reel, place.segment, oversized, offset, place.topSegment,
                                                  settings.symbolImageHeight, settings.symbolImageWidth);
        stage.DrawSprite(sprite, cut.position.x + offset.x, cut.position.y + offset.y, layer, {}, SourceOf(cut),
                         settings.horizontalSymbolScale * bridge, settings.verticalSymbolScale * bridge);
        // The caller gets the place with the offset added; a source whose right edge is 0 counts
        // as not shown.
        drawn = {cut.position.x + offset.x, cut.position.y + offset.y, cut.source, !cut.source || cut.source->right > 0};
    } else {
        // Every bonus symbol shows the same frame of the one movie.
        const LuckyCut cut =
            lucky.GetSourceRect2(atX, atY, place.reel, place.segment, oversized, offset, place.topSegment, MovieHeight, MovieWidth);
        stage.DrawMovie("B1SmartLoop", cut.position.x + offset.x, cut.position.y + offset.y, layer,
                        settings.symbolAnimationScale.x * bridge, settings.symbolAnimationScale.y * bridge, {}, SourceOf(cut));
        // All bonus cells share this movie's position in time, so one rewind restarts it for all
        // of them.
        if (stage.MovieIsDone("B1SmartLoop")) stage.RewindMovie("B1SmartLoop");
        drawn = {cut.position.x + offset.x, cut.position.y + offset.y, cut.source, !cut.source || cut.source->right > 0};
    }

    // Passing the symbol makes the test judge the one being drawn, not the one VisibleSymbols
    // holds for the cell.
    if (IsLucky(game, place.reel, place.segment, symbol)) {
        const Point border = LuckySettingsOf(game).multiplierAnimOffset;
        // A border with an offset is cut as oversized; without one it keeps the flag found for the
        // symbol's sprite.
        if (border.x != 0 || border.y != 0) oversized = true;
        const LuckyCut cut =
            lucky.GetSourceRect2(atX, atY, place.reel, place.segment, oversized, border, place.topSegment, MovieHeight, MovieWidth);
        const Point scale = LuckyScale(game);
        stage.DrawMovie("LuckyAnticipationLoop", cut.position.x + border.x, cut.position.y + (cut.offsetTop ? border.y : 0), layer + 1,
                        scale.x, scale.y, {}, SourceOf(cut));
        if (stage.MovieIsDone("LuckyAnticipationLoop")) stage.RewindMovie("LuckyAnticipationLoop");
    }
    return drawn;
}

// Returns true while the movie still plays. A missing movie returns false like a finished one, so
// a caller waiting for the end is not held up. The movie is not rewound here.
bool AnimateSymbol(Reel& self, int reel, int segment, std::string_view movie, double x, double y) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!stage.MovieExists(movie)) return false;
    const Settings& settings = ActiveSettings(game);
    const WindowCell place = self.SymbolPositionAdjustments(reel, segment);
    const CellPoint& cell = settings.Cell(place.reel, place.segment);
    const AssetProperties properties = game.Symbol->GetAnimationProperties(movie);
    const auto [offset, oversized] = MovieOffsetInCell(game, place, properties);
    const LuckyCut cut = self.Ext<LuckyReel>().GetSourceRect2(cell.x + x, cell.y + y, place.reel, place.segment, oversized, offset,
                                                              place.topSegment, MovieHeight, MovieWidth);
    stage.DrawMovie(movie, cut.position.x + offset.x, cut.position.y + (cut.offsetTop ? offset.y : 0), game.Layer("SymbolAnimation"),
                    properties.scaleX, properties.scaleY, {}, SourceOf(cut));
    return !stage.MovieIsDone(movie);
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    // DrawSymbol and AnimateSymbol reach the cut through this hook, so replacing it changes both.
    reel.Ext<LuckyReel>().GetSourceRect2 = GetSourceRect2;
    reel.DrawSymbol = DrawSymbol;
    reel.AnimateSymbol = AnimateSymbol;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
