// A block win is described by its amount.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The win's amount goes into the stage variable "TessarelPays", and what is returned is a text
// key, not the amount itself.
std::string DescribeScatterWin(DescribeAward& self, const DescribeAward::Award& award) {
    Game& game = self.game;
    game.Stage->SetVarValue("TessarelPays", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.TessarelPays";
}

void Load(Game& game) {
    // Assigned rather than wrapped, so a body set here earlier no longer runs.
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
