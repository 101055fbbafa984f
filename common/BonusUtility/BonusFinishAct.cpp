// The bonus stage's finishAct: a copy of the main one whose transition start knows the bonus's own ways out.
#include "common/BonusRoot.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Without a transition state of that name the host plays its own transition, and the bonus goes on beneath it.
std::string HandleTransition(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    std::string next = previous(self, transition);
    const bool hasState = static_cast<bool>(game.TransitionStates.Find(transition));
    if (transition == "Retrigger") {
        if (!hasState) next = "freeSpinMeterRollup";
        game.Print("BONUS RETRIGERRED");
    } else {
        game.CurrentAct().nextStageKey.reset();
        if (!hasState) next = "winCycle";
    }
    return next;
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = BonusCopy(game.MainUtility->finishAct, "BonusUtility.finishAct");
    game.BonusUtility->finishAct = finishAct;
    if (finishAct) finishAct->HandleTransition.Wrap(HandleTransition);
}

const Module module{"BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw
