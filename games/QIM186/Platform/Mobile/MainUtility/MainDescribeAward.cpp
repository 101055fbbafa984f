// On phones and tablets the grouped jackpot award has a text of its own.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string JackpotOrScatter(Previous<&DescribeAward::DescribeScatterWin> previous, DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    if (!award.type || *award.type < 0 || !game.Stage->CheckSymbolAttr(*award.type, "Jackpot")) return previous(self, award);
    game.Stage->SetVarValue("JACKPOT_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinJackpot";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin.Wrap(JackpotOrScatter);
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
