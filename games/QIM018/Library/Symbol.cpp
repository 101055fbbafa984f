// Every symbol movie at a cell plays on the cell's corner: the six special symbols' at the main stage's movie scale in both
// stages, the royals' at their own.
#include "common/Game.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

host::Placement GET_X_Y(Symbol& self, double x, double y, std::string_view name) {
    const TumblingScales& scales = ActiveSettings(self.game).Ext<TumblingScales>();
    const Point& scale = IsSpecial(name) ? scales.weirdScale1_Main : scales.weirdScale2;
    return {.x = x, .y = y, .scaleX = scale.x, .scaleY = scale.y};
}

void Load(Game& game) {
    PlaceCellMovies(game, GET_X_Y);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
