// Each pick roll-up starts with the act's whole experience and the held level-up awards back with the meta-game.
#include "common/Game.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void Restore(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    if (!IsNamed(last, "PickLevelUp")) RestorePickShares(self.game);
    previous(self, last);
}

void Load(Game& game) {
    game.MainStates["PickRollup"]->OnStateStart.Wrap(Restore);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/PickRollup", Load};

}  // namespace
}  // namespace rw
