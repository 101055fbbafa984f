// On mobile builds the climb pick's award and the progressive wins are the host's message keys. After the pick the award is
// described with the pick's pay as its win, on a copy: the host's result keeps its own award.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

using Award = host::Award;

std::string DescribeScatterWin(DescribeAward& self, const Award& award) {
    Game& game = self.game;
    if (!award.type || *award.type < 0 || !game.Stage->CheckSymbolAttr(*award.type, "PickBonus")) return self.DescribeJackpotWin(award);
    if (!MysteryOf(game).returnFromPick) return self.DescribePickBonusAward();
    Award paid = award;
    paid.win = PickBonusOf(game).totalAward;
    return self.DescribePickBonusTotalWin(paid);
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM183
