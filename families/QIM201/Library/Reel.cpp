// The reel slam: a slammed reel 6 runs one symbol further than the others, and every reel takes its fresh symbol into the
// last place above its window, whichever way it spins.
#include "common/Library/Reel.h"

#include <algorithm>

#include "common/Game.h"

namespace rw {
namespace {

// A slammed reel 6 scrolls in one symbol more than its window.
int SixthReelRunsOneMore(ReelSlam& self, const SpinRecord& record) {
    const int window = self.Parent("QIM201.Slam").GetSlamRun.Get()(self, record);
    return record.reelIndex == 6 ? window + 1 : window;
}

// A reel far from its target, or past it, is put one run short of it; one already within its window keeps its steps.
void Slam(ReelSlam& self, SpinRecord& record, Column&, Column& above, Column&) {
    if (record.slammed) return;
    Game& game = self.game;
    record.splineTime = std::max(record.splineTime, 0.0);
    if (record.state != "Done" &&
        (record.advances < record.currentAdvanceCount - record.segCount || record.advances > record.currentAdvanceCount))
        record.advances = record.currentAdvanceCount - self.GetSlamRun(record);
    if (!above.empty()) above.back() = game.Reel->PullNewSymbol(record);
    self.Reset();
    record.dontStop = false;
    record.speed = game.LYT.Number("SPINNER.SPEED");
    record.slammed = true;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Slam = extendWithId(reel.Slam, "QIM201.Slam");
    reel.Slam->exec = Slam;
    reel.Slam->GetSlamRun = SixthReelRunsOneMore;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
