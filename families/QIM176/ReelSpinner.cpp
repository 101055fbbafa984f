// Anticipation runs on the one reel after the reel that triggers it, and the reels after that one spin on until it lands.
// A slam stops every reel, disabled ones included, and the numbered anticipation sounds with them.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        if (const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel))
            (*game.Reel->Slam)(*record, utility.VisibleSymbols.Grow(reel), utility.VisibleSymbols.Above.Grow(reel),
                               utility.VisibleSymbols.Below.Grow(reel));
    for (const std::string_view sound : {"Anticipation1", "Anticipation2"}) stage.StopSound(sound);
    // On the voice itself: the music player's record and its pending fades are left as they are.
    if (utility.UnderscoreVoice) stage.SetVoiceVolume(utility.UnderscoreVoice, 1);
}

// The last reel has none after it: its trigger starts nothing.
void Anticipate(Game& game, SpinRecord& landed) {
    StandardSpinner& spinner = *game.StandardSpinner;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = landed.reelIndex;
    game.Event->Trigger("AnticipationTriggered", reel);
    const std::string numbered = Cat("Anticipation", ++spinner.AnticipationNumber);
    game.Stage->PlaySound(game.Stage->GetSoundDuration(numbered) != 0 ? numbered : "Anticipation");
    SpinRecord& next = *game.SpinnerState[reel + 1];
    next.speed = anticipation.speed;
    next.state = "Advance";
    next.splineIndex = 1;
    next.anticipating = true;
    // Where too few advances are left it goes round its strip, so that it still lands on the act's stop.
    SpinOnFor(game, next, anticipation.advance);
}

void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed) {
        if (reel < game.SpinnerState.size()) Anticipate(game, self);
    } else if (self.anticipating && self.speed == anticipation.speed) {
        // Only the slowed reel ends it: a layout whose anticipation speed is the spin speed would end it at every landing.
        game.Event->Trigger("AnticipationCancelled", reel);
        ReleaseHeldReels(game, self);
        if (bool* const trigger = game.AnticipationHandler->antiTrigger.Find(reel - 1)) *trigger = false;
        game.Reel->AnimateStartTimer.erase(reel);
    }
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    const Ref<SpinnerStep> slam = game.Make<SpinnerStep>();
    slam->exec = Slam;
    spinner.Slam = slam;
    spinner.Start->Init->OnSpinDone = InstallSpinDone;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
