// After a safe pick the return win cycle drops the awards without cells, the loot line's among them, puts the pick's win on
// its awards and credits the rest of the act once.
#include "common/MainStates/WinCycle.h"
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

void SettleAfterPick(Previous<&State::OnStateStart> previous, State& self, State* from) {
    if (PickOf(self.game).returning) SettleReturnAwards(self.game, true);
    previous(self, from);
}

void Load(Game& game) {
    const Ref<WinCycle> state = extend(game.MainStates.returnFromBonusWinCycle);
    state->OnStateStart.Wrap(SettleAfterPick);
    game.MainStates.returnFromBonusWinCycle = state;
    SettlePickOnReturn(game);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
