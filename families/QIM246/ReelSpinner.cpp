// In a respin the centre reel is held: while the others spin it is not moved, drawn or waited for, and its landing step
// runs when reel 1 lands.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

constexpr int Held = 2;

void SpinnerStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    const Ref<SpinRecord> held = game.SpinnerState.ValueOr(Held);
    if (!held) return;
    held->isDisabled = InRespin(game);
    if (held->isDisabled) held->state = "Done";
}

void HeldReelLandsWithReelOne(Previous<&SpinRecord::OnSpinDone> previous, SpinRecord& self) {
    previous(self);
    Game& game = self.game;
    const Ref<SpinRecord> held = game.SpinnerState.ValueOr(Held);
    if (!held || !InRespin(game)) return;
    if (self.reelIndex == 1 && held->OnSpinDone) held->OnSpinDone();
    // The held reel shows its symbols again once the last reel is at rest: a reel left disabled is not drawn.
    if (self.reelIndex == game.SpinnerState.size()) held->isDisabled = false;
}

void OnSpinDone(Previous<&SpinnerInit::OnSpinDone> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = self.game.SpinnerState.ValueOr(reel)) record->OnSpinDone.Wrap(HeldReelLandsWithReelOne);
}

void Load(Game& game) {
    StandardStart& start = game.StandardSpinner->start();
    start.SpinnerStart.Wrap(SpinnerStart);
    start.Init->OnSpinDone.Wrap(OnSpinDone);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM246
