// The free games check for super stacks as well.
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->stackMovies.emplace();
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
