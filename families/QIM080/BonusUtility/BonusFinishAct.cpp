// The way out of the bonus through "Mathscreen" shows the multiplier mathscreen after a bonus with a multiplier award.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "families/QIM080/QIM080.h"

namespace rw {
namespace {

// The name that the earlier body returns is resolved afterwards, so the state chosen here is the one that plays.
std::string HandleTransition(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    std::string next = previous(self, transition);
    if (transition == "Mathscreen") self.game.Ext<PickAMajor>().DetermineMathscreenTransition();
    return next;
}

void Load(Game& game) {
    game.BonusUtility->finishAct->HandleTransition.Wrap(HandleTransition);
}

const Module module{"BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw
