// A spin started by a swipe sets every reel off at once; the pairs then stop two entries apart, both reels of a pair together.
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void PairedSwipeStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    const int reels = game.SpinnerState.size();
    if (reels == 0 || game.SpinnerState[1]->advances <= 0) return;
    for (int reel = 1; reel <= reels; ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        const int window = record.segCount + game.Utility().VisibleSymbols.Above.ValueOr(reel).size();
        // A strip too short for the head start still brings the whole window and the rows above it in.
        const int limit = std::max(0, static_cast<int>(record.advanceReelStrip.size()) - window);
        record.advances = std::min(2 * reels - 2 * ((reel + 1) / 2), limit);
    }
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(PairedSwipeStart);
}

const Module module{"Platform/Mobile/ReelSpinner", Load};

}  // namespace
}  // namespace rw
