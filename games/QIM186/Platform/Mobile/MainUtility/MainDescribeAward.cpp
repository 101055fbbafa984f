// On phones and tablets the grouped jackpot award has a text of its own.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"

namespace rw {
namespace {

std::string JackpotOrScatter(Previous<&DescribeAward::DescribeScatterWin> previous, DescribeAward& self, const host::Award& award) {
    if (!self.game.Symbol->Attr(award.type, "Jackpot")) return previous(self, award);
    // The platform's jackpot text: the payout in its variable, under the jackpot key.
    return self.DescribeJackpotWin(award);
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin.Wrap(JackpotOrScatter);
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
