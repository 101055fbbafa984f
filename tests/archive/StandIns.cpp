// The older generation's symbol library and symbol attributes come with their own modules; until each exists, the test layer
// "tests/archive-flow" stands in for it, and gives a member only where the older generation's module of the path has not. The stand-ins do
// what the transitions and the bonus states ask of them and no more.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"

namespace rw::test {
namespace {

void VisibleSymbolAttrStandIn(Game& game) {
    if (!game.VisibleSymbolAttr) game.VisibleSymbolAttr = game.Make<VisibleSymbolAttr>();
}

// A resting symbol's drawing, printed.
void SymbolStandIn(Game& game) {
    if (game.Symbol) return;
    game.Symbol = game.Make<Symbol>();
    game.Symbol->Draw = [](Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int>, std::optional<double>,
                           std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
        self.game.Print("Symbol {} {} {}", reel, segment, sprite);
        return std::optional<Point>();
    };
}

const Module modules[] = {
    {"tests/archive-flow", "Library/Symbol", SymbolStandIn},
    {"tests/archive-flow", "VisibleSymbolAttr", VisibleSymbolAttrStandIn},
};

}  // namespace
}  // namespace rw::test
