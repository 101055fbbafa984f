// The collection award of the free games is paid after the return. The framework rolls it up where the layout's
// PARTIAL_POST_ROLL_UP is "TRUE"; without that switch it would never be paid, so it is credited at once instead.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void CreditCollectionAward(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    previous(self);
    Game& game = self.game;
    const Money& award = game.BonusUtility->extraWin;
    if (game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE") || award <= 0) return;
    StageUtility& main = *game.MainUtility;
    main.credits += award;
    main.winMeter += award;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(CreditCollectionAward);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
