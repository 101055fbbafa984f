// Symbol movies scale their own offsets with the pop-up, and a movie that reaches up and left past its cell, or a bonus
// symbol's, lies one layer above the others.
#include "common/Library/Symbol.h"

#include "common/Game.h"

namespace rw {
namespace {

bool Animate(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
             std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
             std::optional<double> y) {
    Game& game = self.game;
    if (!self.GetAnimationSurface().MovieExists(movie)) return false;
    const AssetProperties properties = self.GetAnimationProperties(movie);
    Point own{properties.x, properties.y};
    if (!oversize) {
        // The common step adds the movie's own offsets unscaled; the difference rides on the extra offsets.
        if (x) own.x *= scaleX.value_or(1), *x += own.x - properties.x;
        if (y) own.y *= scaleY.value_or(1), *y += own.y - properties.y;
    }
    int layer = depth.value_or(game.Layer("SymbolAnimation"));
    if ((own.x < 0 && own.y < 0) || CellCarries(game, reel, segment, "Bonus")) ++layer;
    return previous(self, reel, segment, movie, oversize, layer, scaleX, scaleY, x, y);
}

void Load(Game& game) {
    game.Symbol->Animate.Wrap(Animate);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
