// On touch screens a level reached during the pick's roll-up shows its pop-up before the outro; the check runs again when
// the pop-up returns to the roll-up.
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

struct MobileRollupExit : Extension<State> {
    BodyOf<&State::DeriveNextState> common_DeriveNextState;
};

bool Advanced(Game& game) {
    const MetaGame* const meta = game.MetaGame.get();
    return meta && meta->Metagame.AdvancedDuringThisAct();
}

Ref<State> RollupExit(State& self, std::string_view name) {
    Game& game = self.game;
    if (!game.RollupPlayer->IsRollingUp() && Advanced(game) && game.MainStates.Find("levelUp"))
        return game.SlotState->DeriveNextState(self, "levelUp");
    return self.Ext<MobileRollupExit>().common_DeriveNextState(self, name);
}

void Load(Game& game) {
    const Ref<State> rollup = game.MainStates.Find("PickRollup");
    if (!rollup || rollup->Ext<MobileRollupExit>().common_DeriveNextState) return;
    rollup->Ext<MobileRollupExit>().common_DeriveNextState = rollup->DeriveNextState.Get();
    rollup->DeriveNextState = RollupExit;
}

const Module module{"Platform/Mobile/MainStates/MainPick", Load};

}  // namespace
}  // namespace rw
