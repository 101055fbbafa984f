// Under the post-roll-up switch the return win cycle pays the bonus stage's win meter as it starts. After the pick that meter
// still holds the last free spins' win, paid when they ended: the pick's return pays nothing of it again. The return of a
// pick whose act also triggers free spins leads into them, as the win cycle of such an act does, once it has rolled up.
#include <utility>

#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

void NotAfterThePick(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    if (std::exchange(PickFlagsOf(self.game).returningFromPick, false)) return;
    previous(self);
}

Ref<State> OnToTheFreeSpins(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    Ref<State> next = previous(self);
    PickFlags& flags = PickFlagsOf(game);
    if (!flags.freeSpinsAfterPick || next.get() != &self || game.RollupPlayer->IsRollingUp()) return next;
    const std::string finished = (*game.MainUtility->finishAct)(false);
    if (finished == "invalid") return next;
    flags.freeSpinsAfterPick = false;
    // Straight to the machine: the touch screens' exit of this state would look the transition up by its state's name.
    return game.SlotState->DeriveNextState(self, finished);
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(NotAfterThePick);
    game.MainStates.returnFromBonusWinCycle->exec.Wrap(OnToTheFreeSpins);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM245
