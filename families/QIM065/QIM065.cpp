#include "families/QIM065/QIM065.h"

#include <cmath>
#include <limits>

#include "common/Game.h"

namespace rw {

int ActMultiplier(Game& game) {
    // A value no whole multiplier can show (below 1, not a number, beyond an int) reads as none rather than rounding to
    // whatever the platform makes of it.
    const double multiplier = game.CurrentAct().multiplier;
    if (!(multiplier >= 1 && multiplier <= std::numeric_limits<int>::max())) return 1;
    return static_cast<int>(std::lround(multiplier));
}

void LetGoOfTheBanner(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    state.game.BannerManager->Ext<MultipliedBanners>().ResetWinQuantity();
}

}  // namespace rw
