// The end of the pick gives the held experience and level-up awards back once more.
#include "common/Game.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void Restore(Previous<&rw::State::OnStateEnd> previous, rw::State& self, rw::State* next) {
    previous(self, next);
    RestorePickShares(self.game);
}

void Load(Game& game) {
    game.MainStates["PickOutro"]->OnStateEnd.Wrap(Restore);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/PickOutro", Load};

}  // namespace
}  // namespace rw
