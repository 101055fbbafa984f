// The pick award reads as awarded until the pick has ended, then as the pick's total. The text goes by the pick symbol's index
// in this family's symbol set, not by its attribute.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

std::string Describe(Previous<&DescribeAward::exec> previous, DescribeAward& self, const host::Award& award, int line) {
    std::string text = previous(self, award, line);
    Game& game = self.game;
    if (award.type != PickSymbolIndex) return text;
    return PickBonusDone(game) ? self.DescribePickBonusTotalWin(award) : self.DescribePickBonusAward();
}

std::string DescribeScatterWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    if (!PickBonusDone(game)) return "Pick Bonus awarded!";
    return Cat("PICK BONUS PAYS ", game.MONETARY_FORMAT(award.win, false));
}

void Load(Game& game) {
    Ref<DescribeAward>& describe = game.MainUtility->DescribeAward;
    describe = extendWithId(describe, "QIM199.DescribeAward");
    describe->exec.Wrap(Describe);
    describe->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM199
