// Back from the free spins with post roll-up, the whole bonus win is credited and rolls up on the main win meter; nothing
// else is credited as the return win cycle starts.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void CreditBonusWin(ReturnFromBonus& self) {
    Game& game = self.game;
    if (!game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE")) return;
    StageUtility& main = *game.MainUtility;
    const Money& bonusWin = game.BonusUtility->winMeter;
    main.credits += bonusWin;
    main.winMeter = bonusWin;
    game.RollupPlayer->Start(bonusWin, game.Utility().GetBet());
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->CreditBonusWin = CreditBonusWin;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
