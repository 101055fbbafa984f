// The free games' credit roll-ups, measured against a negative bet, take the credit sounds.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

RollupSounds CreditSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (bet < 0 && self.game.StageName() == "Bonus") return {"CreditRollup", "CreditRollupTerm"};
    return previous(self, win, bet);
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds.Wrap(CreditSounds);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
