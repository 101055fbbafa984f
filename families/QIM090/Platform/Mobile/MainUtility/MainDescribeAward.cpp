// After the return the free games' award reads with the collection award added, as it is paid.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string FreeGamesTotalWin(DescribeAward& self, const DescribeAward::Award& award) {
    Game& game = self.game;
    if (game.Utility().winMeter <= 0) return "InGame.FreeGamesComplete";
    const Money paid = award.win + game.BonusUtility->extraWin;
    game.Stage->SetVarValue("FREEGAMES_PAYOUT", self.MoneyFormatFunc(paid, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.FreeGamesPayout";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeFreeGamesTotalWin = FreeGamesTotalWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
