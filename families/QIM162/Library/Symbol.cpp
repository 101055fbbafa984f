// Cells at rest and their movies: the bonus stage may mirror the Majors, a Major standing alone plays the two-by-two's movie
// shrunk into its cell, and a super symbol is drawn from its indicator cell, which has no sprite of its own.
#include "common/Library/Symbol.h"

#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

// `MajorOffset` of `Symbol`: the bonus stage's shift of a Major's single-cell movie, found on its first need.
struct MajorShift {
    // Empty until MajorOffset first runs; the value found then is kept, so a later change of scale
    // does not alter it.
    Maybe<double> MajorOffset;
};

// Gives -1 where FindCell has no such cell, so callers carry on with a plain number and need no
// null test.
int CellSymbol(Game& game, int reel, int segment) {
    const int* value = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return value ? *value : -1;
}

// The settings' entry for the symbol, even one without an offset, else the layout's sprite margins.
Point StaticOffset(Game& game, std::string_view name) {
    const Settings& settings = ActiveSettings(game);
    if (const auto found = settings.symbolOffsets.find(name); found != settings.symbolOffsets.end())
        return found->second.offset.value_or(Point{});
    return SpriteOffset(game, name);
}

// The sign goes into the horizontal scale. At -1 a picture runs leftwards from its x, so Draw and
// Animate first move x right by the drawn width.
double Flip(Game& game, int symbol) {
    return FlippedInBonus(game, symbol) ? -1 : 1;
}

std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth, std::optional<double>,
                          std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    // An empty result means no single-cell sprite was drawn, even when a super symbol was drawn in
    // its place.
    if (!stage.SpriteExists(sprite)) {
        SuperSymbols& supers = Supers(game);
        if (supers.On() && supers.IsSuperSymbol(reel, segment)) {
            const SuperSymbolInfo info = supers.GetSuperSymbol(reel, segment);
            self.Ext<SuperDraw>().Draw(reel, segment, info.name, info.size);
        }
        return std::nullopt;
    }
    const int symbol = CellSymbol(game, reel, segment);
    const Point offset = StaticOffset(game, stage.GetSymbolName(symbol));
    // A depth from the caller wins, as when the bell draws its bright cells above the dim;
    // otherwise the Oversized attribute picks the layer.
    const int layer = depth.value_or(game.Layer(self.Attr(symbol, "Oversized") ? "OversizedStatic" : "SymbolStatic"));
    const Settings& settings = ActiveSettings(game);
    const double bridge = XBridgeScale(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const Point at{cell.x + offset.x, cell.y + offset.y};
    const double flip = Flip(game, symbol);
    // With a width of 100, a bridge of 1 and a cell at 200, a mirrored sprite starts at 300 and
    // runs back to 200, filling the same cell.
    stage.DrawSprite(sprite, at.x + (flip < 0 ? settings.symbolWidth * bridge : 0), at.y, layer, {}, nullptr,
                     flip * settings.horizontalSymbolScale * bridge, settings.verticalSymbolScale * bridge);
    // The position returned leaves out the mirroring shift, so it is the same for a flipped and an
    // unflipped sprite.
    return at;
}

bool AnimateStatic(Symbol& self, int reel, int segment, std::string_view sprite, bool, std::optional<int> depth, double scaleX,
                   double scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double bridge = XBridgeScale(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    game.Stage->DrawSprite(sprite, cell.x + x.value_or(0), cell.y + y.value_or(0), depth.value_or(game.Layer("SymbolStatic")), {}, nullptr,
                           Flip(game, CellSymbol(game, reel, segment)) * settings.horizontalSymbolScale * bridge * scaleX,
                           settings.verticalSymbolScale * bridge * scaleY);
    // A still picture never counts as playing: false is also what Animate gives for a finished
    // movie.
    return false;
}

double MajorOffset(Symbol& self) {
    std::optional<double>& offset = self.Ext<MajorShift>().MajorOffset;
    if (!offset) {
        Game& game = self.game;
        const Settings& settings = ActiveSettings(game);
        // Only Animate's bonus branch calls this, so the scale is the bonus stage's, or 1 when the
        // settings hold none. A layout offset of 10 at scale 0.5 is kept as 5.
        const double scale = settings.scale ? settings.scale->For(game.StageName()).x : 1;
        offset = LayoutScenes(game).GetSceneFloat("SUPERSYMBOLS", "SINGLES_OFFSET") * scale;
    }
    return *offset;
}

bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
             std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    // A missing movie gives the same false as a finished one, so the caller cannot tell them
    // apart.
    if (!stage.MovieExists(movie)) return false;
    const double fx = scaleX.value_or(1), fy = scaleY.value_or(1);
    const Settings& settings = ActiveSettings(game);
    const AssetProperties properties = self.GetAnimationProperties(movie);
    Point scale{properties.scaleX, properties.scaleY};
    const int symbol = CellSymbol(game, reel, segment);
    Point offset;
    // Without an entry, or with one lacking an animation offset, the shift stays zero. The zoom
    // factors multiply it so that it grows with the picture.
    if (const auto found = settings.symbolOffsets.find(stage.GetSymbolName(symbol));
        found != settings.symbolOffsets.end() && found->second.animationOffset)
        offset = {found->second.animationOffset->x * fx, found->second.animationOffset->y * fy};
    SuperSymbols& supers = Supers(game);
    // Movies whose names start with "Par" keep the scale from their own properties, as do Majors
    // while UseRegularSymbolAnims is set.
    if (self.Attr(symbol, "Major") && !movie.starts_with("Par") && !supers.UseRegularSymbolAnims) {
        // The two-by-two's picture, shrunk into one cell.
        const double width = 2 * settings.symbolImageWidth + supers.OverrideDividerSize.width;
        // Two cells and the divider between them make up the full picture: images of 100 with a
        // divider of 10 give 210, so a cell of 105 needs a scale of 0.5.
        const double height = 2 * settings.symbolImageHeight + supers.OverrideDividerSize.height;
        const double bridge = XBridgeScale(game);
        scale = {settings.symbolWidth / width * bridge, settings.symbolHeight / height * bridge};
        if (game.StageName() == "Bonus") offset.x -= MajorOffset(self);
    }
    const CellPoint& cell = settings.Cell(reel, segment);
    double atX = cell.x + settings.symbolAnimationOffset.x * fx + offset.x;
    double atY = cell.y + settings.symbolAnimationOffset.y * fy + offset.y;
    // An oversize movie starts half a cell further left and up. In this case x and y are ignored
    // and the zoom does not reach the scale.
    if (oversize) {
        atX -= settings.symbolWidth / 2;
        atY -= settings.symbolHeight / 2;
    } else {
        // The zoom enlarges the picture on an axis only if the caller also passes that axis's
        // offset; both statements hang on the one test.
        if (x) scale.x *= fx, atX += *x;
        if (y) scale.y *= fy, atY += *y;
    }
    const double flip = Flip(game, symbol);
    // Measured after every change to the scale, so the shift equals the drawn width: a movie 400
    // wide at 0.5 moves by 200.
    if (flip < 0) atX += stage.GetMovieWidth(movie) * scale.x;
    stage.DrawMovie(movie, atX, atY, depth.value_or(game.Layer("SymbolAnimation")), flip * scale.x, scale.y, {}, nullptr);
    // True while the movie still has frames to play; the bell rewinds it on false to make it loop.
    return !stage.MovieIsDone(movie);
}

void Load(Game& game) {
    // The pack wraps the drawing as its library loads; the family's drawing takes the place of both.
    game.Load("Library/SuperSymbols");
    Symbol& symbol = *game.Symbol;
    symbol.Draw = Draw;
    symbol.AnimateStatic = AnimateStatic;
    symbol.Animate = Animate;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
