#include "families/QIM065/QIM065.h"

#include <cmath>

#include "common/Game.h"

namespace rw {

int ActMultiplier(Game& game) {
    return static_cast<int>(std::lround(game.CurrentAct().multiplier));
}

void LetGoOfTheBanner(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    state.game.BannerManager->Ext<MultipliedBanners>().ResetWinQuantity();
}

}  // namespace rw
