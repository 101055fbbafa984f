// Every change of tier plays one movie, "TierTransition", under the pick music, which plays on; the counter turns to the
// next tier half-way through it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM173/QIM173.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void Start(PickTierTransition& self, State*) {
    StartTierMovie(self, "TierTransition");
}

void End(PickTierTransition& self, State*) {
    PickBonus& pick = PickBonusOf(self.game);
    ++pick.CurrentTier;
    pick.FinishPickLoop = false;
}

void Load(Game& game) {
    PickTierTransition& transition = *game.MainStates.Slot<PickTierTransition>("PickTierTransition");
    transition.OnStateStart = Start;
    transition.OnStateEnd = End;
    transition.DrawPickBackground = [](PickTierTransition& self) { DrawBlockPickBackground(self); };
    transition.CustomUI = [](PickTierTransition& self) { DrawPickMeters(self.game, self.DrawingTier); };
}

const Module module{"MainStates/PickTierTransition", Load};

}  // namespace
}  // namespace rw
