// A return from the bonus that the player leaves for another state, as a bet change does on the development platform,
// passes its win cycle by: the multiplier's win is paid on leaving, without its roll-up, so that it is never lost; a spin
// pressed there has no need of it.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

void PayWhenPassedBy(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    if (IsNamed(next, "returnFromBonusWinCycle") || !(MultiplierOf(game) > 0)) return;
    // A new spin's bet has set the credits to the host's, which hold the multiplied win.
    if (!IsNewSpin(next)) PayMultipliedWin(game);
    MultiplierOf(game) = 0;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->OnStateEnd.Wrap(PayWhenPassedBy);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
