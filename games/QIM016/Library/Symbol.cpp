// Every symbol movie at a cell plays on the cell's corner: the six special symbols' at each stage's own movie scale, the
// others' at the royal one.
#include "common/Game.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

host::Placement GET_X_Y(Symbol& self, double x, double y, std::string_view name) {
    Game& game = self.game;
    const TumblingScales& scales = ActiveSettings(game).Ext<TumblingScales>();
    const Point& special = game.StageName() == "Main" ? scales.weirdScale1_Main : scales.weirdScale1_Bonus;
    const Point& scale = IsSpecial(name) ? special : scales.weirdScale2;
    return {.x = x, .y = y, .scaleX = scale.x, .scaleY = scale.y};
}

void Load(Game& game) {
    PlaceCellMovies(game, GET_X_Y);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
