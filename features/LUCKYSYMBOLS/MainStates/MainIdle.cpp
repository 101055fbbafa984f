// The borders of the lucky symbols fade out at rest.
#include "common/MainStates/Idle.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

Ref<State> Rest(Previous<&State::exec> previous, State& self) {
    Lucky(self.game).DrawLuckyAnticipationOutro(5);
    return previous(self);
}

void Load(Game& game) {
    game.MainStates.idle = extendWithId(game.MainStates.idle, "LuckySymbols.idle");
    game.MainStates.idle->exec.Wrap(Rest);
}

const Module module{"MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
