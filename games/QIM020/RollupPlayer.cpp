// A credit roll-up inside a transition sounds as a credit roll-up; the others keep the tier's sounds.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

RollupSounds CreditSoundsInTransitions(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win,
                                       const Money& bet) {
    if (self.game.CurrentTransition) return {"CreditRollup", "CreditRollupTerm"};
    return previous(self, win, bet);
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds.Wrap(CreditSoundsInTransitions);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
