// On phones and tablets the grouped jackpot award has a text of its own; every other scatter keeps the scatter text.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

std::string JackpotOrScatter(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    const bool jackpot = game.Symbol->Attr(award.type, "Jackpot");
    const std::string payout = self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
    game.Stage->SetVarValue(jackpot ? "JACKPOT_PAYOUT" : "SCATTER_PAYOUT", payout);
    return jackpot ? "InGame.WinJackpot" : "InGame.WinCycleScatter";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = JackpotOrScatter;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
