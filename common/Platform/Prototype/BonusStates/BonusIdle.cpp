// On this platform the bonus goes on by itself: each free spin starts after the idle's spin delay, or at once on a press.
#include "common/Game.h"
#include "common/MainStates/Idle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(Idle& self, std::string_view name) {
    Game& game = self.game;
    std::string next(name);
    const bool due = game.StateTime() >= self.SpinDelay || game.Platform->Input->SpinPressed();
    if (!game.TransitionPlaying && due) next = (*game.BonusUtility->newBet)();
    return game.SlotState->DeriveNextState(self, next);
}

void Load(Game& game) {
    if (const Ref<State> idle = game.BonusStates.Find("idle")) idle->DeriveNextState = DeriveNextState;
}

const Module module{"Platform/Prototype/BonusStates/BonusIdle", Load};

}  // namespace
}  // namespace rw
