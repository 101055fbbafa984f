// The idle character stays while the bell runs: a pick never passes through it.
#include "common/MainStates/Bell.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

void KeepCharacter(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    LootFlagsOf(self.game).IsCharacterAnimating = false;
}

void Load(Game& game) {
    game.MainStates.bell->OnStateStart.Wrap(KeepCharacter);
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
