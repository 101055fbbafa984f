// The win cycle of the bonus win: the idle input rules once no transition and no roll-up run; leaving it, a spin press or
// the paytable slams a running roll-up first.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(State& self, std::string_view proposed) {
    Game& game = self.game;
    std::string name(proposed);
    if (const IdleDerive& idle = self.Ext<IdleDerive>(); idle.UseIdleDerive(name))
        name = idle.IdleName ? idle.IdleName(name) : IdleExitName(game, name);
    if (name != "returnFromBonusWinCycle" || game.Platform->Input->SpinPressed() || game.PENDING_PAYTABLE_STATE_REQUEST)
        if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    return game.SlotState->DeriveNextState(self, name);
}

void Load(Game& game) {
    const Ref<State> state = game.MainStates.Find("returnFromBonusWinCycle");
    if (!state) return;
    state->DeriveNextState = DeriveNextState;
    state->Ext<IdleDerive>().UseIdleDerive = [](State& self, std::string_view) { return IdleRulesApply(self.game); };
    WinCycle& winCycle = state->As<WinCycle>();
    winCycle.BackgroundOverlayAsset = game.LYT.Text("WINCYCLE.FLASH_ROYALS_WITH_ASSET", "");
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
