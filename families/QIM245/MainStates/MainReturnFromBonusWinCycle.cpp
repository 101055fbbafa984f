// Under the post-roll-up switch the return win cycle pays the bonus stage's win meter as it starts. After the pick that meter
// still holds the last free spins' win, paid when they ended: the pick's return pays nothing of it again.
#include <utility>

#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

void NotAfterThePick(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    if (std::exchange(PickFlagsOf(self.game).returningFromPick, false)) return;
    previous(self);
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(NotAfterThePick);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM245
