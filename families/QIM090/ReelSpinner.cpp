// Anticipation is decided as a reel lands, not when it has finished: a triggering reel slows the next reel alone, and holds
// every later one spinning until a later landing releases it. The landing plays the stage's own stop and smart sounds.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "core/Text.h"

namespace rw {
namespace {

int ReelCount(Game& game) {
    return game.SpinnerState.size();
}

void Anticipate(Game& game, SpinRecord& landed) {
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    AnnounceAnticipation(game, landed);
    SpinRecord& next = *game.SpinnerState[landed.reelIndex + 1];
    next.speed = anticipation.speed;
    // Where too few advances are left it goes round its strip, so that it still lands on the act's stop.
    SpinOnFor(game, next, anticipation.advance);
}

// Every held reel lands by the difference of its start delay from the landed reel's.
void CancelAnticipation(StandardSpinner& self, SpinRecord& landed) {
    Game& game = self.game;
    game.Print("*****Aniticipation Cancelled ******* ");
    game.Event->Trigger("AnticipationCancelled", landed.reelIndex);
    ReleaseByStartDelays(game, landed);
}

void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    StandardSpinner& spinner = *game.StandardSpinner;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    spinner.SettleTrailingRows(self);
    const int reel = self.reelIndex, reels = ReelCount(game);
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    game.Stage->PlaySound(spinner.GetReelStopSound(reel), Cat("pan=", NumberText(pan)));
    if (anticipation.smartSound.ValueOr(reel)) {
        self.smartReel = true;
        game.Stage->PlaySound(spinner.GetSmartSound(reel));
    }
    // The last reel has none after it to slow.
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed && reel < reels)
        Anticipate(game, self);
    else if (self.speed == anticipation.speed)
        spinner.CancelAnticipation(self);
}

void InstallReelLand(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnReelLand, ReelLand);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    SpinnerInit& init = *spinner.Start->Init;
    init.OnSpinDone = InstallSpinDoneWithoutAnticipation;
    init.OnReelLand = InstallReelLand;
    spinner.CancelAnticipation = CancelAnticipation;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
