// The standard spinner with the family's anticipation: a landing reel plays its stop and smart sounds from the stage alone,
// and passes anticipation on as it lands, not when its spin is done; each triggering reel has its own anticipation sound,
// under which the music ducks.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view AnticipationSounds[] = {"Anticipation1", "Anticipation2", "Anticipation3"};

bool AnticipationPlaying(Game& game) {
    for (const std::string_view sound : AnticipationSounds)
        if (game.Stage->IsSoundPlaying(sound)) return true;
    return false;
}

bool DuckUnderAnticipation(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    const bool done = previous(self);
    Game& game = self.game;
    const host::Voice music = game.Utility().UnderscoreVoice;
    if (music && !done && AnticipationPlaying(game))
        game.Stage->SetVoiceVolume(music, game.LYT.Number("SOUND.UNDERSCORE_DUCKING_ANTICIPATION"));
    return done;
}

void StopAnticipation(Previous<&SpinnerStep::exec> previous, SpinnerStep& self) {
    previous(self);
    for (const std::string_view sound : AnticipationSounds) self.game.Stage->StopSound(sound);
}

// Reel 2 plays the first sound, reel 3 the second, any later reel the third; reel 1 none.
void Anticipate(Game& game, SpinRecord& landed) {
    const int reel = landed.reelIndex;
    game.Print("*****Aniticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    if (reel >= 2) game.Stage->PlaySoundOnce(AnticipationSounds[std::min(reel, 4) - 2]);
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    SpinRecord& next = *game.SpinnerState[reel + 1];
    next.speed = anticipation.speed;
    next.anticipating = true;
    SpinOnFor(game, next, anticipation.advance);
}

void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.SettleTrailingRows(self);
    const int reel = self.reelIndex, reels = game.SpinnerState.size();
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    game.Stage->PlaySound(spinner.GetReelStopSound(reel), Cat("pan=", NumberText(pan)));
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    if (anticipation.smartSound.ValueOr(reel, false)) {
        self.smartReel = true;
        game.Stage->PlaySound(spinner.GetSmartSound(reel));
    }
    if (anticipation.antiTrigger.ValueOr(reel, false) && !self.slammed && reel < reels) {
        Anticipate(game, self);
    } else if (self.anticipating && self.speed == anticipation.speed) {
        game.Print("*****Aniticipation Cancelled ******* ");
        game.Event->Trigger("AnticipationCancelled", reel);
        ReleaseHeldReels(game, self);
    }
}

void InstallReelLand(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnReelLand, ReelLand);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Update->exec.Wrap(DuckUnderAnticipation);
    spinner.Slam->exec.Wrap(StopAnticipation);
    SpinnerInit& init = *spinner.start().Init;
    init.OnSpinDone = InstallSpinDoneWithoutAnticipation;
    init.OnReelLand = InstallReelLand;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
