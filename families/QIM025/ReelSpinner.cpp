// The reels never anticipate: a reel that has finished spinning slows none after it, whatever has landed.
#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

void NothingWhenDone(SpinRecord&) {}

void InstallNothingWhenDone(SpinnerInit& self, int numReels) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = self.game.SpinnerState.ValueOr(reel)) record->OnSpinDone = NothingWhenDone;
}

void Load(Game& game) {
    game.StandardSpinner->Start->Init->OnSpinDone = InstallNothingWhenDone;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
