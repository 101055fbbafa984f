// A slam brings every reel in, disabled ones too, and stops the three reels' anticipation sounds.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int AnticipationSounds = 3;

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // Reels count from 1. One without a spin record is skipped, and no test of a reel's state
    // holds the others back, which is how disabled reels come in too.
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        if (const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel))
            (*game.Reel->Slam)(*record, utility.VisibleSymbols.Grow(reel), utility.VisibleSymbols.Above.Grow(reel),
                               utility.VisibleSymbols.Below.Grow(reel));
    // Stops "Anticipation1" to "Anticipation3" by name, whichever reels were slammed.
    for (int sound = 1; sound <= AnticipationSounds; ++sound) game.Stage->StopSound(Cat("Anticipation", sound));
}

void Load(Game& game) {
    const Ref<SpinnerStep> slam = game.Make<SpinnerStep>();
    // A new step takes the place of the spinner's Slam instead of wrapping it, so nothing of the
    // earlier step's body runs.
    slam->exec = Slam;
    game.StandardSpinner->Slam = slam;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
