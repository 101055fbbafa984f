// The tumbling pack's bonus root: the bonus stage's explode state.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"BonusStates/BonusExplode"});
    game.BonusUtility->tumbling = false;
}

const Module module{"BonusRoot", Load};

}  // namespace
}  // namespace rw
