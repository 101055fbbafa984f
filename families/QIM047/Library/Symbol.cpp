// Every symbol movie is drawn at the family's one scale pair: no per-movie scales, per-symbol offsets or oversized shift.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM047/QIM047.h"

namespace rw {
namespace {

bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int>, std::optional<double> scaleX,
             std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    if (!game.Stage->MovieExists(movie)) return false;
    // A zoom pop-up, axis by axis, where both its scale and its shift are given.
    Point zoom{1, 1}, shift;
    if (!oversize && scaleX && x) zoom.x = *scaleX, shift.x = *x;
    if (!oversize && scaleY && y) zoom.y = *scaleY, shift.y = *y;
    return DrawCellMovie(game, reel, segment, movie, zoom, shift);
}

void Load(Game& game) {
    game.Symbol->Animate = Animate;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
