// The bonus idle of touch and web builds: the next free spin starts after the spin delay, at a spin press, or while
// autoplay runs. Without it the bonus would never go on.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/Idle.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(State& self, std::string_view name) {
    Game& game = self.game;
    game.UI_ACTIVE = true;
    std::string next(name);
    const bool due = game.StateTime() > self.As<Idle>().SpinDelay;
    if (due || game.Platform->Input->SpinPressed() || game.Autoplay->SpinsRemaining > 0) next = (*game.BonusUtility->newBet)();
    return game.SlotState->DeriveNextState(self, next);
}

void Load(Game& game) {
    InstallBonusIdleExit(game);
}

const Module module{"Platform/Mobile/BonusStates/BonusIdle", Load};

}  // namespace

void InstallBonusIdleExit(Game& game) {
    if (const Ref<State> idle = game.BonusStates.Find("idle")) idle->DeriveNextState = DeriveNextState;
}

}  // namespace rw
