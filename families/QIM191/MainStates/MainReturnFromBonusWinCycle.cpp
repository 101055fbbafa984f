// The reward board credits its picks as they are made; the return from it pays nothing again, on any layout.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

void PaidOnTheBoard(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    if (std::exchange(BoardOf(self.game).picksCredited, false)) return;
    previous(self);
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(PaidOnTheBoard);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM191
