// Back from the free spins with post roll-up, the main win meter holds the whole bonus win while it rolls up.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ShowBonusWin(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    previous(self);
    Game& game = self.game;
    if (game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE")) game.MainUtility->winMeter = game.BonusUtility->winMeter;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(ShowBonusWin);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
