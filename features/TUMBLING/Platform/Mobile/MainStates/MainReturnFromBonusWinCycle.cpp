// While the stage tumbles, the win cycle after the bonus does not hand spin input to the idle state's exit.
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool IdleCheck(State& self) {
    Game& game = self.game;
    return !game.TransitionPlaying && !game.CurrentTransition && !Tumbling(game) && !game.RollupPlayer->IsRollingUp();
}

void Load(Game& game) {
    if (const Ref<State> state = game.MainStates.Find("returnFromBonusWinCycle")) state->Ext<IdleExit>().IdleCheck = IdleCheck;
}

const Module module{"Platform/Mobile/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
