// On the touch screens a scatter award is described by the activated scatters' own key.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string ScatterTallexWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    game.Stage->SetVarValue("SCATTERTALLEX_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinCycleScatterTallex";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = ScatterTallexWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
