// Anticipation passes from reel to reel: a landed reel with a trigger slows the next reel alone, whatever the layout's
// anticipation switch, and holds every later reel spinning; an anticipated reel that lands without a trigger lets the held
// reels go, the last of them eight advances on.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

constexpr int LastReelRunOn = 8;

// The slowed reel runs on for the anticipation's advances, or two fewer where it had no more than those left to make; it
// goes round its strip in that case so that it still lands on its act's stop. SpinOnFor makes one advance fewer than it is
// given when it goes round.
int RunOnCount(const SpinRecord& next, int advance) {
    const int runOn = next.currentAdvanceCount > advance ? advance : advance - 2;
    return runOn < next.currentAdvanceCount ? runOn : runOn + 1;
}

void Land(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex, reels = game.SpinnerState.size();
    // A trigger on the last reel has no reel after it to slow, and is passed over.
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed && reel < reels) {
        AnnounceAnticipation(game, self);
        SpinRecord& next = *game.SpinnerState[reel + 1];
        next.speed = anticipation.speed;
        SpinOnFor(game, next, RunOnCount(next, anticipation.advance));
    } else if (self.speed == anticipation.speed) {
        game.Event->Trigger("AnticipationCancelled", reel);
        // A held reel past its stop lands as soon as its window's rows can come in again, so that it still shows the act's.
        for (int later = reel + 1; later <= reels; ++later) {
            SpinRecord& record = *game.SpinnerState[later];
            ReleaseAt(game, record, later == reels ? record.currentAdvanceCount - LastReelRunOn : record.advances);
        }
    }
}

void InstallLandings(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, Land);
}

void Load(Game& game) {
    game.StandardSpinner->Start->Init->OnSpinDone = InstallLandings;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
