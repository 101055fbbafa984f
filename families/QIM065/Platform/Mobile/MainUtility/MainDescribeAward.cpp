// A line win's text spells out its multiplication: the pay per line before the act multiplier, " x " and the multiplier,
// and for one line " = " and the pay.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM065/QIM065.h"

namespace rw {
namespace {

// Builds the payout text of a line win in two forms, one line and a group of lines. Both split the
// award's win evenly over its paylines, store the results as stage variables and return the name
// of the text to show.
std::string Cash(DescribeAward& self, const Money& amount) {
    return self.MoneyFormatFunc(amount, self.game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
}

std::string LineWin(DescribeAward& self, const DescribeAward::Award& award, int line) {
    Game& game = self.game;
    const int multiplier = ActMultiplier(game);
    // A win of 60 on 3 lines at multiplier 2 gives pay 20, shown as 10 x 2 = 20. The award must
    // list at least one payline, as their number is the divisor.
    const Money pay = award.win / Money(award.paylines.size());
    game.Stage->SetVarValue("WINLINE", std::to_string(award.paylines[line]));
    game.Stage->SetVarValue("LINE_PAYOUT", multiplier > 1
                                               ? Cat(Cash(self, pay / Money(multiplier)), " x ", multiplier, " = ", Cash(self, pay))
                                               : Cash(self, pay));
    return "InGame.LinePayout";
}

std::string GroupedLineWin(DescribeAward& self, const DescribeAward::Award& award, int) {
    Game& game = self.game;
    const int multiplier = ActMultiplier(game);
    const Money pay = award.win / Money(award.paylines.size());
    // The same win reads 10 x 2 here, with the 3 lines in WINLINES.
    game.Stage->SetVarValue("GROUP_PAYOUT", multiplier > 1 ? Cat(Cash(self, pay / Money(multiplier)), " x ", multiplier) : Cash(self, pay));
    game.Stage->SetVarValue("WINLINES", std::to_string(award.paylines.size()));
    return "InGame.WinLineGroup";
}

void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.DescribeLineWin = LineWin;
    describe.DescribeGroupedLineWin = GroupedLineWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
