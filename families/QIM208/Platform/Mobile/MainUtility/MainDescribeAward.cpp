// A row award on phones and tablets: its row and payout go to the host's text variables.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

std::string DescribeRowWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    game.Stage->SetVarValue("ROW", std::to_string(AwardRow(award)));
    game.Stage->SetVarValue("ROW_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinCycleRow";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeRowWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM208
