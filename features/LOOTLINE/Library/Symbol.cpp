// A loot symbol in a cell is drawn as its base symbol with the overlay, and the overlay of an animating loot symbol lies over
// its animation.
#include "common/Library/Stage.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

// Wraps the symbol drawer and the static animator so that a loot symbol goes to the earlier
// versions under its base symbol's name. Load keeps those earlier versions in LootSymbol, and both
// wrappers end up calling them. Draw adds the overlay itself, while AnimateStatic only raises the
// overlay's layer when it is asked to animate it.
std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth,
                          std::optional<double> alpha, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                          std::optional<double> y) {
    Game& game = self.game;
    const std::optional<int> shown = ShownAt(game, reel, segment);
    const bool loot = shown && IsLoot(game, *shown);
    // A loot symbol's number is its base number plus the offset: with an offset of 20, symbol 23
    // is drawn as symbol 3, and the sprite passed in is ignored.
    const std::string name = loot ? game.Stage->GetSymbolName(*shown - LootConfig::Offset(game)) : std::string(sprite);
    if (!game.Stage->SpriteExists(name)) return std::nullopt;
    // The caller's depth wins; without one, an oversized symbol gets its own layer.
    const int layer = depth                                             ? *depth
                      : shown && game.Symbol->Attr(*shown, "Oversized") ? game.Layer("OversizedStatic")
                                                                        : game.Layer("SymbolStatic");
    const std::optional<Point> drawn = self.Ext<LootSymbol>().lootlineDraw(reel, segment, name, layer, alpha, scaleX, scaleY, x, y);
    // The overlay shares the symbol's layer and uses the position that the earlier drawer
    // returned, so it has to come second.
    if (drawn && loot) {
        const Settings& settings = ActiveSettings(game);
        SymbolSurface(game).DrawSprite(LootConfig::StaticOverlay(game), drawn->x, drawn->y, layer, {}, nullptr,
                                       settings.horizontalSymbolScale, settings.verticalSymbolScale, {});
    }
    return drawn;
}

bool AnimateStatic(Symbol& self, int reel, int segment, std::string_view sprite, bool oversize, std::optional<int> depth, double scaleX,
                   double scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    std::string name(sprite);
    // Checked first, since over a loot cell the other branch would swap the overlay's name for the
    // base symbol's.
    if (name == LootConfig::StaticOverlay(game)) {
        depth = game.Layer("SymbolAnimation") + 2;
    } else if (const std::optional<int> shown = ShownAt(game, reel, segment); shown && IsLoot(game, *shown)) {
        name = game.Stage->GetSymbolName(*shown - LootConfig::Offset(game));
    }
    return self.Ext<LootSymbol>().lootLineAnimateStatic(reel, segment, name, oversize, depth, scaleX, scaleY, x, y);
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    LootSymbol& kept = symbol.Ext<LootSymbol>();
    // Both must be fetched before the assignments below; fetched afterwards, they would be the
    // wrappers themselves, calling each other without end.
    kept.lootlineDraw = symbol.Draw.Get();
    kept.lootLineAnimateStatic = symbol.AnimateStatic.Get();
    symbol.Draw = Draw;
    symbol.AnimateStatic = AnimateStatic;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
