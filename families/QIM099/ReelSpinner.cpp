// The family's own start of the reels. Unlike the common start it keeps the records as they were made (their stop delays,
// directions and anticipation flags stay), spins every reel on the stage's own strips at the layout's speed, with no
// free-spin increment, from 0 advances, and rewinds the bonus symbol's smart intro movie of every reel, so that a landing
// plays it from its start.
#include "common/Library/AdvanceStrip.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// A reel without a stop delay counts from 0 on a strip of its whole count: its first pull brings in the strip's first entry,
// and it lands where the common start lands it. The family's strip leaves a reel's stop delay out of its length, which
// would land a reel with one that many stops off the act's, so such a reel spins as the common start spins it, on the
// whole count from 1.
int FirstAdvances(const SpinRecord& record) {
    return record.stopDelay == 0 ? 0 : 1;
}

void SpinnerStart(StandardStart& self) {
    Game& game = self.game;
    game.StandardSpinner->AnticipationNumber = 0;
    // Every reel counts from reel 1's count; kept from spin to spin, a reel 1 with a stop delay would gain it at every start
    // and the spins would grow without end, so it counts again from the spin's length.
    if (SpinRecord& lead = *game.SpinnerState[1]; lead.stopDelay != 0)
        lead.currentAdvanceCount = StandardAdvanceCount(game) + lead.stopDelay;
    const double now = game.Now(), speed = game.LYT.Number("SPINNER.SPEED");
    for (int reel = 1; reel <= game.Utility().SymbolAttr().size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        game.Stage->RewindMovie(Cat("B1SmartIntro", reel));
        StartReelRecord(self, record, now, ReelStartDelay(game, reel), speed, BuildStageAdvanceStrip, FirstAdvances(record));
    }
    game.Event->Trigger("ReelSpinnerStart");
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart = SpinnerStart;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
