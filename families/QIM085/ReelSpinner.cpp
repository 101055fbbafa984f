// The family's reel-stop anticipation: a landing reel that triggers slows the next reel alone, with no layout switch to
// allow it, and holds the later ones; a reel landing at anticipation speed without a trigger releases every later reel,
// each by its own start delay after the landed one.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void PlayAnticipationSound(Game& game) {
    const std::string numbered = Cat("Anticipation", game.StandardSpinner->AnticipationNumber);
    game.Stage->PlaySound(game.Stage->GetSoundDuration(numbered) != 0 ? numbered : "Anticipation");
}

void Anticipate(Game& game, SpinRecord& landed) {
    const int reel = landed.reelIndex;
    game.Print("Anticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    if (landed.smartReel) ++game.StandardSpinner->AnticipationNumber;
    PlayAnticipationSound(game);
    SpinRecord* const next = game.SpinnerState.Has(reel + 1) ? game.SpinnerState[reel + 1].get() : nullptr;
    if (!next) return;
    next->speed = game.AnticipationHandler->speed;
    // The shared re-plan keeps the landing on the act's stop when too few advances are left.
    SpinOnFor(game, *next, game.AnticipationHandler->advance);
}

// Each later reel lands as long after the landed one as it starts after it.
void Release(Game& game, SpinRecord& landed) {
    game.Print("Anticipation cancelled on reel {}", landed.reelIndex);
    game.Event->Trigger("AnticipationCancelled", landed.reelIndex);
    ReleaseByStartDelays(game, landed);
}

void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& handler = *game.AnticipationHandler;
    if (handler.antiTrigger.ValueOr(self.reelIndex) && !self.slammed)
        Anticipate(game, self);
    else if (self.speed == handler.speed)
        Release(game, self);
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void Load(Game& game) {
    game.StandardSpinner->start().Init->OnSpinDone = InstallSpinDone;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
