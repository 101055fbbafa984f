// One cell's static and movie, with Major and Wild symbols drawn from their super symbol's one picture; neither the
// common drawing nor the feature's wrapper runs.
#include "common/Library/Symbol.h"

#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth, std::optional<double>,
                          std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    return DrawCell(self, reel, segment, sprite, depth.value_or(self.game.Layer("SymbolStatic")), 1);
}

bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
             std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    return AnimateCell(self, reel, segment, movie, oversize, depth.value_or(self.game.Layer("SymbolAnimation")), scaleX, scaleY, x, y, 1);
}

void Load(Game& game) {
    // The feature wraps the draw as its library loads; the family's draw replaces that too.
    game.Load("Library/SuperSymbols");
    Symbol& symbol = *game.Symbol;
    symbol.Draw = Draw;
    symbol.Animate = Animate;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
