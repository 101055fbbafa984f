// A level-up earned during the act shows as soon as the return's roll-up has ended.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view) {
    Game& game = self.game;
    const MetaGame& meta = *game.MetaGame;
    if (!game.RollupPlayer->IsRollingUp() && (MeterAdvanced(meta.Game) || MeterAdvanced(meta.Player)))
        return game.SlotState->DeriveNextState(self, "levelUp");
    return previous(self, self.Name);
}

void Load(Game& game) {
    if (const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle) state->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM199
