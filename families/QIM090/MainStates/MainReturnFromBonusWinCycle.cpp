// The collection award of the free games is paid after the return, once whatever the layout's roll-up switches say. The
// framework rolls it up where PARTIAL_POST_ROLL_UP is "TRUE"; without that switch it would never be paid, so it is credited
// at once instead. Where POST_ROLL_UP is "TRUE" the return starts the credits from the host's balance less the free games'
// win, and the balance already holds the award.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void CreditCollectionAward(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    previous(self);
    Game& game = self.game;
    const Money& award = game.BonusUtility->extraWin;
    if (award <= 0) return;
    StageUtility& main = *game.MainUtility;
    if (game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE")) main.credits -= award;
    if (game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE")) return;
    main.credits += award;
    main.winMeter += award;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(CreditCollectionAward);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
