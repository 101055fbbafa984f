// On touch builds only the finished pick's award is described among the scatter-style wins: a pending pick's award waits
// for the pick, and other scatter wins show no message.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

std::string DescribeScatterWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    if (award.type == game.Stage->GetBonusSymbol() && PickStageOf(game).pickWin == 0) return self.DescribePickBonusTotalWin(award);
    return "";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
