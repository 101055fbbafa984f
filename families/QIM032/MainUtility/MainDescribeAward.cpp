// On the return from a pick, the bonus-symbol award reads as the pick's result.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.DescribeFreeGamesTotalWin = describe.DescribePickBonusTotalWin.Get();
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
