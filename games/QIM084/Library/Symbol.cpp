// The bonus symbol's movies play on a layer of their own.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// Wraps the symbol's animate call: only the depth may change, and the other arguments and the
// result pass through as they are.
bool OnBonusSymbolLayer(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                        std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                        std::optional<double> y) {
    Game& game = self.game;
    const std::string bonus = game.Stage->GetSymbolName(game.Stage->GetBonusSymbol());
    // The whole name must match, so a longer name that merely begins with the bonus symbol's keeps
    // the caller's depth; on a match, even a depth the caller gave is replaced.
    if (movie == bonus || movie == Cat(bonus, "Loop")) depth = game.Layer("BonusSymbolAnimation");
    return previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

void Load(Game& game) {
    game.Symbol->Animate.Wrap(OnBonusSymbolLayer);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
