// While a pick is still possible on the coming picture, every smart landing and the anticipation sound the pick's.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

// The number comes from the smart reels so far, not from the reel passed in: a count of 2 gives
// "PickStop2" or "BonusStop2".
std::string GetSmartSound(StandardSpinner& self, int, std::optional<int>) {
    return Cat(PickAnti(self.game) ? "PickStop" : "BonusStop", SmartReelsSoFar(self.game));
}

void SpinDone(SpinRecord& self) {
    // The sound is chosen as the reel's spin ends, not when the handler is installed, so it
    // follows the flag's value at that moment.
    StandardSpinDone(self, PickAnti(self.game) ? "PickAnticipation" : "Anticipation");
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void Slam(SpinnerStep& self) {
    // The id must be the one given in Load, as the step that this one extends is found by it.
    self.Parent("QIM184.Slam").CallFor(self);
    self.game.Stage->StopSound("PickAnticipation");
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.GetSmartSound = GetSmartSound;
    spinner.start().Init->OnSpinDone = InstallSpinDone;
    const Ref<SpinnerStep> slam = extendWithId(spinner.Slam, "QIM184.Slam");
    slam->exec = Slam;
    spinner.Slam = slam;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM184
