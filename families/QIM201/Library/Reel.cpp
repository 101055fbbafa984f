// The reel slam: a slammed reel 6 runs one symbol further than the others.
#include "common/Library/Reel.h"

#include "common/Game.h"

namespace rw {
namespace {

// A slammed reel 6 scrolls in one symbol more than its window.
int SixthReelRunsOneMore(ReelSlam& self, const SpinRecord& record) {
    const int window = self.Parent("QIM201.Slam").GetSlamRun.Get()(self, record);
    return record.reelIndex == 6 ? window + 1 : window;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Slam = extendWithId(reel.Slam, "QIM201.Slam");
    reel.Slam->GetSlamRun = SixthReelRunsOneMore;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
