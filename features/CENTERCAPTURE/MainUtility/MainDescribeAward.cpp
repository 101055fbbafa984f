// An award without paylines that is not a ways award, the capture award among them, is a capture win, in both stages.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string DescribeScatterWin(DescribeAward& self, const host::Award& award) {
    return Cat("Capture Win pays ", self.game.MONETARY_FORMAT(award.win));
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
