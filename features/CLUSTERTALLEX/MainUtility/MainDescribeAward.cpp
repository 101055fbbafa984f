// An award without paylines that is not a ways award, a cluster among them, pays as the cluster text says.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string DescribeScatterWin(DescribeAward& self, const host::Award& award) {
    return Cat("CLUSTERTALLEX PAYS ", self.game.MONETARY_FORMAT(award.win));
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
