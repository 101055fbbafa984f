// A plain slam of every reel; and anticipation that speeds up only the reel after a triggering reel, the reels beyond it
// spinning on until that one lands, with one anticipation sound a spin.
#include <utility>

#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

// Set at each start; the first anticipation of the spin sounds and clears it.
struct AnticipationSound {
    bool oncePerSpin = false;
};
bool& OncePerSpin(Game& game) {
    return game.StandardSpinner->Ext<AnticipationSound>().oncePerSpin;
}

// Disabled reels too; the anticipation's sound and the music's volume stay as they are.
void SlamEveryReel(SpinnerStep& self) {
    SlamReels(self.game);
}

void ArmAnticipationSound(Previous<&SpinnerStartStep::exec> previous, SpinnerStartStep& self, const Grid<bool>* pops) {
    previous(self, pops);
    OncePerSpin(self.game) = true;
}

// A trigger sets off the reel after it alone, whatever the layout's anticipation switch, and sounds once a spin; a trigger
// on the last reel sounds but speeds up none. The anticipated reel's landing lets the held reels stop, and does no more.
void AnticipateNextReel(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex;
    if (game.AnticipationHandler->antiTrigger.ValueOr(reel, false) && !self.slammed) {
        game.Event->Trigger("AnticipationTriggered", reel);
        if (std::exchange(OncePerSpin(game), false)) game.Stage->PlaySound("Anticipation");
        if (reel < game.SpinnerState.size()) SlowNextReel(game, self);
    } else if (self.anticipating && self.speed == game.AnticipationHandler->speed) {
        CancelHeldReels(game, self);
    }
}

void InstallLandings(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, AnticipateNextReel);
}

void Load(Game& game) {
    Spinner& spinner = *game.StandardSpinner;
    spinner.Slam->exec = SlamEveryReel;
    spinner.Start->exec.Wrap(ArmAnticipationSound);
    spinner.Start->Init->OnSpinDone = InstallLandings;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
