// After a return, the message tells the pick's payout, also after the family's free spins.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

std::string PickTotalWin(DescribeAward& self, const host::Award& award) {
    host::Award pick = award;
    pick.win = PickParseOf(self.game).pickBonusWin;
    return self.DescribePickBonusTotalWin(pick);
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeFreeGamesTotalWin = PickTotalWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM245
