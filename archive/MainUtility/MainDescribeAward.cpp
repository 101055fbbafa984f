// The older award texts: only the bonus symbol makes a bonus award, grouped lines are always " LINES", the pick and select
// awards are in mixed case, and the free games' total names the award's win while the stage's win meter shows one.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

using Award = DescribeAward::Award;

std::string DescribeGroupedLineWin(DescribeAward& self, const Award& award, int) {
    const int lines = award.paylines.size();
    return Cat("WIN ", self.game.MONETARY_FORMAT(award.win / lines), " X ", lines, " LINES");
}

std::string DescribeFreeGamesTotalWin(DescribeAward& self, const Award& award) {
    Game& game = self.game;
    return game.Utility().winMeter > 0 ? Cat("FREE GAMES PAY ", game.MONETARY_FORMAT(award.win)) : std::string("FREE GAMES COMPLETE");
}

void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.IsBonusAward = [](DescribeAward& self, const Award& award) { return award.type == self.game.Stage->GetBonusSymbol(); };
    describe.DescribeGroupedLineWin = DescribeGroupedLineWin;
    describe.DescribeFreeGamesTotalWin = DescribeFreeGamesTotalWin;
    describe.DescribePickBonusAward = [](DescribeAward&) { return std::string("Pick Bonus Awarded!"); };
    describe.DescribeBonusSelectAward = [](DescribeAward&) { return std::string("Bonus Select Awarded!"); };
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
