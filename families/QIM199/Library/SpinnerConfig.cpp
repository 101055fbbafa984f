// A reel spin's advances: what the spin's length leaves after its delay, its buck and its bounce, in advance steps, and never
// fewer than the tallest reel (at least three rows) plus one.
#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

int CalculateAdvanceCount(SpinnerConfig& self, double length, double delay, double speed, bool bounce) {
    const double fixed = bounce ? self.GetBuckUpDownTime() + self.GetBounceUpDownTime() : self.GetBounceUpDownTime();
    const double step = self.GetAdvanceTime() / speed;
    double count = step > 0 ? (length - delay - fixed / speed) / step : 0;
    int tallest = 3;
    GameStage& stage = *self.game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) tallest = std::max(tallest, stage.GetSegmentCount(reel));
    count = std::max(count, static_cast<double>(tallest + 1));
    return static_cast<int>(std::ceil(count));
}

void Load(Game& game) {
    game.SpinnerConfig->CalculateAdvanceCount = CalculateAdvanceCount;
}

const Module module{"Library/SpinnerConfig", Load};

}  // namespace
}  // namespace rw::QIM199
