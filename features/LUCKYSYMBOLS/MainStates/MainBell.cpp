// The borders of the lucky symbols fade out while the bell rings.
#include "common/MainStates/Bell.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

Ref<State> Ring(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Lucky(self.game).DrawLuckyAnticipationOutro(4);
    return next;
}

void Load(Game& game) {
    game.MainStates.bell = extendWithId(game.MainStates.bell, "LuckySymbols.bell");
    game.MainStates.bell->exec.Wrap(Ring);
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
