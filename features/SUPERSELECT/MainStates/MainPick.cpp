// The way out of the pick's roll-up: once no roll-up runs, the outro starts. Touch builds wrap it with the level-up.
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

Ref<State> RollupExit(State& self, std::string_view name) {
    Game& game = self.game;
    if (!game.RollupPlayer->IsRollingUp()) {
        PickListOf(game).pickTimer = game.Now();
        game.Stage->PlaySound("PickOutro", std::nullopt);
        return game.SlotState->DeriveNextState(self, "PickOutro");
    }
    return game.SlotState->DeriveNextState(self, name);
}

void Load(Game& game) {
    const Ref<State> rollup = game.MainStates.Find("PickRollup");
    if (!rollup) Fail("there is no \"PickRollup\" state to leave");
    rollup->DeriveNextState = RollupExit;
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw
