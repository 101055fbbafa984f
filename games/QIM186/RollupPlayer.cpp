// An act that won a jackpot rolls up with the jackpot's sounds, whatever its tier.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

RollupSounds JackpotSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (QIM186Of(self.game.Utility()).awardJackpot) return {"JPRollup", "JPRollupTerm"};
    return previous(self, win, bet);
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds.Wrap(JackpotSounds);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
