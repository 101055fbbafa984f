// A level gained during the act shows its pop-up from the return win cycle, once the roll-up is over.
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

Ref<State> LevelUpFirst(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    const MetaGame* const meta = game.MetaGame.get();
    const bool advanced = meta && (MeterAdvanced(meta->Game) || MeterAdvanced(meta->Player));
    if (!game.RollupPlayer->IsRollingUp() && advanced) return previous(self, "levelUp");
    return previous(self, name);
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->DeriveNextState.Wrap(LevelUpFirst);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
