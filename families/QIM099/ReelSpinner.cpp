// The family's own start of the reels. Unlike the common start it keeps the records as they were made (their stop delays,
// directions and anticipation flags stay), and it rewinds the bonus symbol's smart intro movie of every reel, so that a
// landing plays it from its start.
#include "common/Library/AdvanceStrip.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void SpinnerStart(StandardStart& self) {
    Game& game = self.game;
    game.StandardSpinner->AnticipationNumber = 0;
    // Every reel counts from reel 1's count; kept from spin to spin, a reel 1 with a stop delay would gain it at every start
    // and the spins would grow without end, so it counts again from the spin's length.
    if (SpinRecord& lead = *game.SpinnerState[1]; lead.stopDelay != 0)
        lead.currentAdvanceCount = StandardAdvanceCount(game) + lead.stopDelay;
    const double now = game.Now();
    // The strips run over the whole advance count, so that reels with a stop delay land on the act's stops.
    for (int reel = 1; reel <= game.Utility().SymbolAttr().size(); ++reel) {
        StartReelRecord(self, *game.SpinnerState[reel], now, ReelStartDelay(game, reel));
        game.Stage->RewindMovie(Cat("B1SmartIntro", reel));
    }
    game.Event->Trigger("ReelSpinnerStart");
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart = SpinnerStart;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
