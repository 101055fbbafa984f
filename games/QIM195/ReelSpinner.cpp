// The family lets no reel anticipate; here the last reel does, once every reel before it has shown an anticipation symbol:
// the fourth reel's unslammed landing rings "Anticipation" and sends the fifth on at the anticipation's speed. Nothing of
// the standard anticipation runs besides, and nothing cancels it.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

bool EveryReelUpToShowedOne(const AnticipationHandler& anticipation, int reel) {
    for (int earlier = 1; earlier <= reel; ++earlier)
        if (!anticipation.smartSound.ValueOr(earlier, false)) return false;
    return true;
}

void AnticipateLastReel(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex, reels = game.SpinnerState.size();
    if (reel != reels - 1) return;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    if (!EveryReelUpToShowedOne(anticipation, reel) || self.slammed) return;
    game.Print("*****Aniticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    game.Stage->PlaySound("Anticipation");
    SpinRecord& last = *game.SpinnerState[reel + 1];
    last.speed = anticipation.speed;
    // A last reel with no more advances planned than the anticipation's goes round its strip, so that it still lands on
    // its act's stop.
    SpinOnFor(game, last, anticipation.advance);
}

void InstallLandings(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, AnticipateLastReel);
}

void Load(Game& game) {
    game.StandardSpinner->Start->Init->OnSpinDone = InstallLandings;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
