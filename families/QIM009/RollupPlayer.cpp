// A credit roll-up under a transition chain is silent but for the chain's own sounds.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

RollupSounds SilentInChains(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (self.game.CurrentTransition) return {};
    return previous(self, win, bet);
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds.Wrap(SilentInChains);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
