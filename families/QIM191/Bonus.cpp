// A bonus act whose transition the host plays itself goes on to idle when it has nothing to show, rather than to a win cycle
// of nothing.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

std::string IdleWithoutAwards(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    std::string next = previous(self, transition);
    Game& game = self.game;
    if (transition != "Retrigger" && !game.TransitionStates.Find(transition) && game.CurrentAct().awards.empty()) next = "idle";
    return next;
}

void Load(Game& game) {
    if (game.BonusUtility->finishAct) game.BonusUtility->finishAct->HandleTransition.Wrap(IdleWithoutAwards);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM191
