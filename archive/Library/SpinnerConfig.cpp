// The older reels' advance count: the whole advances that fit in the spin, its bounce (and buck) taken off at the reel's
// speed and each advance counted at its curve time, whatever the speed.
#include <algorithm>

#include "common/Library/AdvanceCount.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

int CalculateAdvanceCount(SpinnerConfig& self, double length, double delay, double speed, bool bounce) {
    const double still = self.GetBounceUpDownTime() + (bounce ? self.GetBuckUpDownTime() : 0);
    const double count = (length - delay - still / CheckedSpeed(speed)) / self.GetAdvanceTime();
    return Floor(std::max(count, TallestReel(self.game) + 1.0));
}

void Load(Game& game) {
    game.SpinnerConfig->CalculateAdvanceCount = CalculateAdvanceCount;
}

const Module module{"Library/SpinnerConfig", Load};

}  // namespace
}  // namespace rw
