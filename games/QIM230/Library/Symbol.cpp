// A movie drawn with scale multipliers, as the zoom draws winning symbols, is a little larger, so that zoomed neighbours
// leave no gap between them.
#include "common/Library/Symbol.h"

#include "common/Game.h"

namespace rw {
namespace {

bool AnimateWithAddedScale(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                           std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                           std::optional<double> y) {
    // A layout without the value adds nothing.
    const double added = self.game.LYT.Number("FEATURE.ADD_SCALE", 0);
    if (scaleX) *scaleX += added;
    if (scaleY) *scaleY += added;
    return previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

void Load(Game& game) {
    game.Symbol->Animate.Wrap(AnimateWithAddedScale);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
