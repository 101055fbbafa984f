// A downward swipe over the reels starts them all at once, with no buck-up, and their stops still come one after another:
// reel r of n as if it had made its n - r steps already. Only the reels that the start set off: a reel that it left at rest
// (a disabled one, or one outside a layer's range) would be put in motion that nothing ends, or spin on a strip that was
// never built for this spin.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Spinner.h"
#include "common/Platform.h"

namespace rw {

void StartReelsBySwipe(StandardStart& self, int advancesApart) {
    Game& game = self.game;
    if (!std::exchange(game.Platform->SWIPE_TO_SPIN, false)) return;
    const auto setOff = [&game](int reel) {
        const SpinRecord& record = *game.SpinnerState[reel];
        return !record.isDisabled && record.state != "Done";
    };
    const int reels = game.SpinnerState.size();
    for (int reel = 1; reel <= reels; ++reel) {
        if (!setOff(reel)) continue;
        SpinRecord& record = *game.SpinnerState[reel];
        record.splineTime = 0;
        record.state = "Advance";
        game.Event->Trigger("ReelSpinnerAdvance", reel);
        // A spin too short for the head start still leaves the reel the advances that bring its whole window in, or it would
        // land showing the last picture.
        record.advances = std::min(advancesApart * (reels - reel), record.currentAdvanceCount - record.segCount);
        SeedEnteringRowOfShortSpin(game, record);
        record.splineIndex = 1;
    }
}

namespace {

void SwipeStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    StartReelsBySwipe(self, 1);
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(SwipeStart);
}

const Module module{"Platform/Mobile/ReelSpinner", Load};

}  // namespace
}  // namespace rw
