// After a bonus the win cycle waits for the player as idle does; leaving it, or a spin press, slams a running roll-up. The
// state's earlier exit, whatever the layers below made of it, then resolves the name.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> ReturnFromBonusWinCycleExit(Previous<&State::DeriveNextState> previous, State& self, std::string_view proposed) {
    Game& game = self.game;
    std::string name(proposed);
    if (self.Ext<IdleExit>().IdleCheck()) name = NameFromIdleExit(game, name);
    if ((name != self.Name || game.Platform->Input->SpinPressed()) && game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    if (name == self.Name && !game.InBonus()) {
        if (const host::Act* const act = game.FindCurrentAct("Main"); act && !act->nextStageKey) game.SpinComplete = true;
    }
    return previous(self, name);
}

void Load(Game& game) {
    InstallReturnFromBonusWinCycleExit(game);
}

const Module module{"Platform/Mobile/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace

std::string NameFromIdleExit(Game& game, std::string_view name) {
    const Ref<State> idle = game.MainStates.Find("idle");
    const Ref<State> resolved = idle ? idle->DeriveNextState(name) : Ref<State>();
    return resolved ? resolved->Name : std::string(name);
}

void InstallReturnFromBonusWinCycleExit(Game& game) {
    const Ref<State> state = game.MainStates.Find("returnFromBonusWinCycle");
    if (!state) return;
    state->DeriveNextState.Wrap(ReturnFromBonusWinCycleExit);
    state->Ext<IdleExit>().IdleCheck = [](State& self) { return IdleRulesApply(self.game); };
}

}  // namespace rw
