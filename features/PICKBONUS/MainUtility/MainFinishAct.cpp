// The transition lookup's "PickIntro" leads the finish-act step into the pick intro, the way a transition into a bonus is
// entered.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

std::string IntoPick(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    const std::string next = previous(self, transition);
    return transition == "PickIntro" ? std::string("PickIntro") : next;
}

void Load(Game& game) {
    game.MainUtility->finishAct->HandleTransition.Wrap(IntoPick);
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
