// On phones and tablets an award without paylines is the jackpot's, or else the pick's.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string DescribeScatterWin(DescribeAward& self, const host::Award& award) {
    return award.type == -1 ? self.DescribeJackpotWin(award) : self.DescribePickBonusAward();
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
