// Every symbol movie at a cell plays at the royal scale on the cell's corner, except that the six special symbols' play at the
// main stage's movie scale, shifted by the animation offset, in both stages.
#include "common/Game.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

host::Placement GET_X_Y(Symbol& self, double x, double y, std::string_view name) {
    Settings& settings = ActiveSettings(self.game);
    const TumblingScales& scales = settings.Ext<TumblingScales>();
    if (!IsSpecial(name)) return {.x = x, .y = y, .scaleX = scales.weirdScale2.x, .scaleY = scales.weirdScale2.y};
    const Point& offset = settings.symbolAnimationOffset;
    return {.x = x + offset.x, .y = y + offset.y, .scaleX = scales.weirdScale1_Main.x, .scaleY = scales.weirdScale1_Main.y};
}

void Load(Game& game) {
    PlaceCellMovies(game, GET_X_Y);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
