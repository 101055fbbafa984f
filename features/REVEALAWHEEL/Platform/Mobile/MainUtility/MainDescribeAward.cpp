// On touch screens a wheel win is the message "InGame.WinRevealAWheel", its WHEEL_PAYOUT the bet and the multiplier.
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"

namespace rw {
namespace {

std::string DescribeRevealAWheelWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    const Money bet = RevealAWheelBet(game);
    const std::string payout = self.MoneyFormatFunc(bet, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
    game.Stage->SetVarValue("WHEEL_PAYOUT", Cat(payout, "x", MultiplierText(award.win / bet)));
    return "InGame.WinRevealAWheel";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->Ext<RevealAWheelDescribe>().DescribeRevealAWheelWin = DescribeRevealAWheelWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
