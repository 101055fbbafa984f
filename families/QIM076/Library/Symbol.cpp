// One cell's static and movie, with Major, Split and Wild symbols drawn from their super symbol's one picture, every scale
// times the scaled build's; neither the common drawing nor the feature's wrapper runs.
#include "common/Library/Symbol.h"

#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth, std::optional<double>,
                          std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    return DrawCell(self, reel, segment, sprite, depth.value_or(game.Layer("SymbolStatic")), XBridgeScale(game));
}

bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
             std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    return AnimateCell(self, reel, segment, movie, oversize, depth.value_or(game.Layer("SymbolAnimation")), scaleX, scaleY, x, y,
                       XBridgeScale(game));
}

void Load(Game& game) {
    game.Ext<SingleSourceArt>().attributes = {"Major", "Split", "Wild"};
    // The feature wraps the draw as its library loads; the family's draw replaces that too.
    game.Load("Library/SuperSymbols");
    Symbol& symbol = *game.Symbol;
    symbol.Draw = Draw;
    symbol.Animate = Animate;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
