// On the touch screens a scatter-value award is described by its own key, with its win in the host's money text.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {

std::string DescribeScatterTallexWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    game.Stage->SetVarValue("SCATTERTALLEX_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinCycleScatterTallex";
}

namespace {

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterTallexWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
