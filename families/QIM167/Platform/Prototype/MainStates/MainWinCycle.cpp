// On the development platform a spin pressed with credits for it, or autoplay spins to come, counts the main win cycle's
// awards as shown: the platform's exit then waits only for the roll-up. A tumbling act that leads nowhere keeps its cycle.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> ShownOnSpin(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    if (!game.InBonus() && (name == "winCycle" || name == "invalid")) {
        const bool spin = game.Platform->Input->SpinPressed() && game.MainUtility->credits > stage.GetBet();
        const bool leadsNowhere = !game.CurrentAct().nextStageKey;
        if ((spin || game.Autoplay->SpinsRemaining > 0) && !(leadsNowhere && stage.tumbling)) stage.allAwardsShown = true;
    }
    return previous(self, name);
}

void Load(Game& game) {
    game.MainStates.winCycle->DeriveNextState.Wrap(ShownOnSpin);
}

const Module module{"Platform/Prototype/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
