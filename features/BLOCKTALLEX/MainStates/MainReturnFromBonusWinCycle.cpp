// The return's win cycle shows the bonus win on the cells of the award that triggered it: the last award takes the first
// award's cells, and the first goes. The pop-ups and the pay table return to this state, which must not move another award.
#include "common/MainStates/WinCycle.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

void MoveTheFirstAward(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    List<host::Award>& awards = game.CurrentAct().awards;
    bool& moved = BlockValues(game).movedAward;
    if (awards.empty() || moved) return;
    awards[awards.size()].involved = awards[1].involved;
    awards.Remove(1);
    moved = true;
}

void ForgetTheMove(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (!IsNamed(next, "levelUp") && !IsNamed(next, "paytable")) BlockValues(self.game).movedAward = false;
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart.Wrap(MoveTheFirstAward);
    state.OnStateEnd.Wrap(ForgetTheMove);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
