// An act that won a jackpot rolls up with the jackpot's sounds, whatever its tier; any other with its tier's.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

RollupSounds JackpotOrTierSounds(RollupPlayer& self, const Money&, const Money&) {
    if (QIM186Of(self.game.Utility()).awardJackpot) return {"JPRollup", "JPRollupTerm"};
    return {Cat("Rollup", self.index), Cat("RollupTerm", self.index)};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = JackpotOrTierSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
