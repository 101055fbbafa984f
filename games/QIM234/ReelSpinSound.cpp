// The reel-spin sound serves the free spins too, and a free spin's slam is its own spin state's.
#include "common/ReelSpinSound.h"

#include "common/MainStates/Spin.h"

namespace rw {
namespace {

bool StageSpinSlammed(ReelSpinSound& self) {
    const Ref<Spin> spin = self.game.StageState(&StageStates::spin);
    return spin && spin->Ext<SpinSound>().Slammed;
}

void Load(Game& game) {
    ReelSpinSound& sounds = *game.ReelSpinSound;
    sounds.SpinWasSlammed = StageSpinSlammed;
    game.Event->Register("Bonusspin:Start", sounds.OnSpinStart);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
