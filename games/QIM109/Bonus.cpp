// The free games record and show super stacks whatever the layout says.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->stackMovies.emplace();
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
