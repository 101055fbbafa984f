// The superstack's award shows its win through the string table.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM192/QIM192.h"

namespace rw {
namespace {

std::string DescribeBlockTallexWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    // The returned key carries no amount, so the formatted win is put in the stage variable before
    // the caller gets the key.
    game.Stage->SetVarValue("BLOCKTALLEX_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinBlockTallex";
}

void Load(Game& game) {
    // Assigned outright rather than wrapped: nothing the hook held before is called.
    game.MainUtility->DescribeAward->Ext<BlockDescription>().DescribeBlockTallexWin = DescribeBlockTallexWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
