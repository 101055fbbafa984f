#include "families/QIM065/QIM065.h"

#include <cmath>

#include "common/Game.h"

namespace rw {

int ActMultiplier(Game& game) {
    return static_cast<int>(std::lround(game.CurrentAct().multiplier));
}

}  // namespace rw
