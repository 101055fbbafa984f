// Inside a pick the roll-ups play the pick's own sounds, and their terminator is never muted.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

RollupSounds PickSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (!PickBonusOf(self.game).InPick) return previous(self, win, bet);
    return self.celebration ? RollupSounds{"PBCelebration", "PBCelebrationTerm"} : RollupSounds{"PBRollup", "PBRollupTerm"};
}

void SlamWithTerm(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    if (PickBonusOf(self.game).InPick) self.muteTerm = false;
    previous(self);
}

void Load(Game& game) {
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.GetRollupSounds.Wrap(PickSounds);
    rollup.Slam.Wrap(SlamWithTerm);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
