// Every symbol movie at a cell plays at the main stage's movie scale, shifted by the animation offset, except that the
// bonus symbol's plays on the cell's corner in the main stage.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

host::Placement GET_X_Y(Symbol& self, double x, double y, std::string_view name) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    const Point& scale = settings.Ext<TumblingScales>().weirdScale1_Main;
    host::Placement at{.x = x, .y = y, .scaleX = scale.x, .scaleY = scale.y};
    if (name != "B1" || game.StageName() != "Main") at.x += settings.symbolAnimationOffset.x, at.y += settings.symbolAnimationOffset.y;
    return at;
}

void Load(Game& game) {
    PlaceCellMovies(game, GET_X_Y);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
