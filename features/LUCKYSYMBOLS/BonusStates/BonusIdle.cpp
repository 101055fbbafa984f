// The borders of the lucky symbols fade out between free spins.
#include "common/MainStates/Idle.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

Ref<State> Rest(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Lucky(self.game).DrawLuckyAnticipationOutro(5);
    return next;
}

void Load(Game& game) {
    game.BonusStates.idle->exec.Wrap(Rest);
}

const Module module{"BonusStates/BonusIdle", Load};

}  // namespace
}  // namespace rw
