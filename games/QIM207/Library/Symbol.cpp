// Animations at an expansion's anchor draw on the expanding wilds' layer, and every animation of a jackpot symbol on the
// jackpot layer, which wins; a layer that the layout lacks leaves the depth to the earlier drawing.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM207/QIM207.h"

namespace rw {
namespace {

std::optional<int> LayoutLayer(Game& game, std::string_view name) {
    const Tree& layers = game.LYT.At("LAYERS");
    return layers.Has(name) ? std::optional(layers.Int(name)) : std::nullopt;
}

bool AnimateOnItsLayer(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
                       std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    if (ExpansionAnchoredAt(game, reel, segment)) depth = LayoutLayer(game, "ExpandingWilds");
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && *symbol >= 0 && self.Attr(*symbol, "JackPot")) depth = LayoutLayer(game, "JackpotSymbolAnimation");
    return self.Ext<QIM207Symbol>().Game_Animate(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Ext<QIM207Symbol>().Game_Animate = symbol.Animate.Get();
    symbol.Animate = AnimateOnItsLayer;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
