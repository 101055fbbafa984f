// The older phone's free-games total asks the stage's win meter whether the free games paid, and shows the award's win.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string FreeGamesTotalWin(DescribeAward& self, const host::Award& award) {
    return FreeGamesTotalMessage(self, self.game.Utility().winMeter > 0, award.win);
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeFreeGamesTotalWin = FreeGamesTotalWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
