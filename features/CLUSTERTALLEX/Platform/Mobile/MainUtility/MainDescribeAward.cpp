// On the phone the cluster text is a key of the host's tables, with its amount in a text variable.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string DescribeScatterWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    game.Stage->SetVarValue("CLUSTER_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinClustertallex";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
