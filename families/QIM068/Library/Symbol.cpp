// One cell's static and movie on their own layers whatever a caller asks, with Major and Wild symbols drawn from their super
// symbol's one picture; and super symbols, whose wild blocks with a single row on the reels take one-row art of their own.
#include "common/Library/Symbol.h"

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "core/Maybe.h"
#include "families/QIM060/QIM060.h"
#include "families/QIM068/QIM068.h"

namespace rw {

// Yields only the suffix, so callers choose the prefix: SplitWildArt puts the symbol's own name
// before it, and the animate state puts "WW".
std::optional<std::string> SplitWildRow(Game& game, int reel, int row, SuperSize size) {
    SuperSymbols& supers = Supers(game);
    if (!game.Symbol->Attr(supers.GetSuperSymbol(reel, row).symbol, "Wild")) return std::nullopt;
    const VisibleRows visible = supers.CountVisibleSuperSegments(reel, row, size);
    // A block with no row on the reels is not split either, so a count of 0 leaves here just as 2
    // or more does.
    if (visible.count != 1) return std::nullopt;
    // A block three rows high whose one visible row is reel row 1 gives "_1x3Bot"; if that row is
    // any other, "_1x3Top".
    return Cat("_1x", size.height, visible.first == 1 ? "Bot" : "Top");
}

std::optional<std::string> SplitWildArt(Game& game, int reel, int row, SuperSize size) {
    const std::optional<std::string> split = SplitWildRow(game, reel, row, size);
    if (!split) return std::nullopt;
    return Cat(game.Stage->GetSymbolName(Supers(game).GetSuperSymbol(reel, row).symbol), *split);
}

namespace {

// The unnamed parameters keep the hook's signature but are dropped, so a caller cannot move or
// rescale a cell's static through them.
std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int>, std::optional<double>,
                          std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    return DrawCell(self, reel, segment, sprite, game.Layer("SymbolStatic"), XBridgeScale(game));
}

bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int>, std::optional<double>,
             std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    return AnimateCell(self, reel, segment, movie, oversize, game.Layer("SymbolAnimation"), std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, XBridgeScale(game));
}

// A split wild is drawn whole on its visible row; one wider than two cells at the scale of its own cells.
struct Placed {
    // Without a position nothing is drawn; without a source the whole picture is; a pan other than
    // 0 calls for a mask.
    SuperSourceRect rect;
    // Holds the split wild's sprite name, and by being set also tells Masks that the block is
    // split.
    Maybe<std::string> split;
};

// The static and the movie both take their place from here, so they coincide when one replaces the
// other.
Placed Place(Game& game, int reel, int row, SuperSize size) {
    Placed placed{Supers(game).GetSuperSymbolSourceRect(reel, row, size)};
    if (!placed.rect.position) return placed;
    placed.split = SplitWildArt(game, reel, row, size);
    if (placed.split) {
        // The source rectangle was worked out for the full block's picture and would crop the
        // one-row art.
        placed.rect.source.reset();
        if (size.width > 2) {
            const Settings& settings = ActiveSettings(game);
            host::Scenes& scenes = LayoutScenes(game);
            const SuperSymbols::DividerSize& override = Supers(game).OverrideDividerSize;
            const double gapX = override.width != 0 ? override.width : scenes.GetSceneInt("DIVIDER", "WIDTH");
            const double gapY = override.width != 0 ? override.height : scenes.GetSceneInt("DIVIDER", "HEIGHT");
            // Gaps lie only between cells, hence one fewer than the cells. With 224-wide images,
            // three cells and a gap of 10 the source is 692 wide; cells of 112 with dividers of 5
            // make 346 on screen, a scale of 0.5.
            const double sourceWidth = size.width * settings.symbolImageWidth + gapX * (size.width - 1);
            const double sourceHeight = size.height * settings.symbolImageHeight + gapY * (size.height - 1);
            const double width = size.width * settings.symbolWidth + settings.dividerWidth * (size.width - 1);
            const double height = size.height * settings.symbolHeight + settings.dividerHeight * (size.height - 1);
            placed.rect.scale = {width / sourceWidth, height / sourceHeight};
        }
    }
    const double bridge = XBridgeScale(game);
    // Applied last because the wide split above assigns its scale outright and would discard an
    // earlier factor.
    placed.rect.scale = {placed.rect.scale.x * bridge, placed.rect.scale.y * bridge};
    return placed;
}

// A split wild is masked on the animation layer even when its static is being drawn; a panned
// block is masked on the layer passed in. A block that is both gets both masks.
void Masks(Game& game, int reel, int row, SuperSize size, const Placed& placed, int layer) {
    SuperSymbols& supers = Supers(game);
    if (placed.split) supers.DrawPanningMask(reel, row, size, game.Layer("SymbolAnimation"), false);
    if (placed.rect.pan != 0) supers.DrawPanningMask(reel, row, size, layer, false);
}

void DrawSuper(Symbol& self, int reel, int row, std::string_view art, SuperSize size) {
    Game& game = self.game;
    const Placed placed = Place(game, reel, row, size);
    if (!placed.rect.position) return;
    const std::string sprite = placed.split.value_or(std::string(art));
    const int layer = game.Layer("SymbolStatic");
    const SuperSourceRect& rect = placed.rect;
    game.Stage->DrawSprite(sprite, rect.position->x, rect.position->y, layer, {}, rect.source ? &*rect.source : nullptr, rect.scale.x,
                           rect.scale.y);
    Masks(game, reel, row, size, placed, layer);
}

// Returns true while the movie is still playing, and false once it is done or when the block has
// no place; the win cycle queues a rewind on false. The movie is played as named, since the caller
// has already picked any split art.
bool AnimateSuper(Symbol& self, int reel, int row, std::string_view movie, SuperSize size, std::optional<double> alpha,
                  std::optional<int> depth) {
    Game& game = self.game;
    const Placed placed = Place(game, reel, row, size);
    if (!placed.rect.position) return false;
    const int layer = game.Layer("SymbolAnimation");
    const SuperSourceRect& rect = placed.rect;
    GameStage& stage = *game.Stage;
    // A given depth moves only the movie, while the masks stay on the animation layer. Alpha
    // defaults to 1 and is clamped, so 1.5 draws as 1.
    stage.DrawMovie(movie, rect.position->x, rect.position->y, depth.value_or(layer), rect.scale.x, rect.scale.y,
                    Surface::GenerateColor(std::clamp(alpha.value_or(1), 0.0, 1.0), 1, 1, 1), rect.source ? &*rect.source : nullptr);
    Masks(game, reel, row, size, placed, layer);
    return !stage.MovieIsDone(movie);
}

void Load(Game& game) {
    // The feature wraps the draw as its library loads; the family's draw replaces that too.
    game.Load("Library/SuperSymbols");
    Symbol& symbol = *game.Symbol;
    symbol.Draw = Draw;
    symbol.Animate = Animate;
    SuperDraw& super = symbol.Ext<SuperDraw>();
    super.Draw = DrawSuper;
    super.Animate = AnimateSuper;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
