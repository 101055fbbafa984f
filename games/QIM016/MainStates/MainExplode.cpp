// Explodes play at the cells' animation offset, the royals' at their own scale; the bonus stage's copy of the state draws
// them the same way.
#include "common/Game.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

void Load(Game& game) {
    PlaceExplodes(game);
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
