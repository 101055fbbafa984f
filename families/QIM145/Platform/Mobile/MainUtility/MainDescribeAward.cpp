// On touch screens a scatter-style win, the collection award paid after the free games among them, says the stack collection
// paid it.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string DescribeScatterWin(DescribeAward& self, const DescribeAward::Award& award) {
    Game& game = self.game;
    game.Stage->SetVarValue("STACK_COLLECTION_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinCycleStackCollection";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
