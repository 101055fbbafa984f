// The landing hook of each reel, after the common landing: it sounds the reel's stop, and its smart stop where the reel
// shows a bonus symbol, once more on the stage; and, whatever the layout's anticipation switch says, a reel that triggers
// slows the next one, which plays its own anticipation sound and keeps its motion state.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "core/Text.h"

namespace rw {
namespace {

void AnticipateNext(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex, reels = game.SpinnerState.size();
    StandardSpinner& spinner = *game.StandardSpinner;
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    game.Stage->PlaySound(spinner.GetReelStopSound(reel), Cat("pan=", NumberText(pan)));
    if (anticipation.smartSound.ValueOr(reel)) {
        self.smartReel = true;
        game.Stage->PlaySound(spinner.GetSmartSound(reel));
    }
    // The anticipation record never marks the last reel as a trigger.
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed && game.SpinnerState.Has(reel + 1)) {
        game.Print("*****Aniticipation triggered on reel {}", reel);
        game.Event->Trigger("AnticipationTriggered", reel);
        game.Stage->PlaySound(Cat("Anticipation", reel + 1));
        SpinRecord& next = *game.SpinnerState[reel + 1];
        next.speed = anticipation.speed;
        next.anticipating = true;
        SpinOnFor(game, next, anticipation.advance);
    } else if (self.anticipating && self.speed == anticipation.speed) {
        // The held reels are planned anew, so that each still lands on the act's stop.
        game.StandardSpinner->CancelAnticipation(self);
    }
}

void InstallAnticipateNext(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, AnticipateNext);
}

void Load(Game& game) {
    game.StandardSpinner->Start->Init->OnSpinDone = InstallAnticipateNext;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
