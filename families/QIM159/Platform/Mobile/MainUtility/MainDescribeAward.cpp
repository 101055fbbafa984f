// On touch screens the wheel win is worded with the bet in play when the message is built, the tournament's during a
// tournament, and the free games' total keeps the phone's own form.
#include "common/MainUtility/MainDescribeAward.h"

#include <fmt/format.h>

#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"
#include "host/Host.h"

namespace rw {
namespace {

Money PresentBet(Game& game) {
    const Money bet = HostTournament(game) ? game.host.metaGame->GetTournamentBet() : game.Stage->GetBet();
    // Without a bet to divide by, the bet that the reveal took.
    return bet > 0 ? bet : RevealAWheelBet(game);
}

std::string DescribeRevealAWheelWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    const Money bet = PresentBet(game);
    const std::string money = self.MoneyFormatFunc(bet, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
    // A bet changed since the reveal can leave a fraction: shortest form, at most 14 significant digits.
    const std::string multiplier = fmt::format("{:.14g}", award.win.ToDouble() / bet.ToDouble());
    game.Stage->SetVarValue("WHEEL_PAYOUT", Cat(money, "x", multiplier));
    return "InGame.WinRevealAWheel";
}

void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.DescribeFreeGamesTotalWin = MobileFreeGamesTotalWin;
    describe.Ext<RevealAWheelDescribe>().DescribeRevealAWheelWin = DescribeRevealAWheelWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
