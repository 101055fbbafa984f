// A return from the bonus that the player leaves for another state, as a bet change does on the development platform,
// passes its win cycle by: the multiplier is applied to the win meter on leaving, without its roll-up, so that the meter
// shows what the host paid; a spin pressed there has no need of it.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

void PayWhenPassedBy(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    if (IsNamed(next, "returnFromBonusWinCycle") || !(MultiplierOf(game) > 0)) return;
    // A new spin's bet has cleared the win meter.
    if (!IsNewSpin(next)) ApplyMultiplier(game);
    MultiplierOf(game) = 0;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->OnStateEnd.Wrap(PayWhenPassedBy);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
