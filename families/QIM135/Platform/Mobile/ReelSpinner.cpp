// On phones and tablets every spin starts all reels at once, without the buck, and their stops come two symbol steps apart.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

constexpr int StepsBetweenStops = 2;

void StartTogether(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    const int reels = game.SpinnerState.size();
    for (int reel = 1; reel <= reels; ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.state = "Advance";
        game.Event->Trigger("ReelSpinnerAdvance", reel);
        // A spin too short for the head start still brings the reel's whole window in, or it would land on the last picture.
        record.advances = std::min(StepsBetweenStops * (reels - reel), record.currentAdvanceCount - record.segCount);
        SeedEnteringRow(game, record);
    }
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(StartTogether);
}

const Module module{"Platform/Mobile/ReelSpinner", Load};

}  // namespace
}  // namespace rw
