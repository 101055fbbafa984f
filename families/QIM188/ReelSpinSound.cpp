// During respins the reels spin under "ReSpin<n>", n counting the spin sounds as the earlier choice does.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

std::string GetReelSpinSound(Previous<&ReelSpinSound::GetReelSpinSound> previous, ReelSpinSound& self) {
    std::string sound = previous(self);
    Game& game = self.game;
    if (game.Ext<RespinGlobals>().InRespin) sound = Cat("ReSpin", game.MainStates.spin->Ext<SpinSound>().SpinSoundIndex.value_or(1));
    return sound;
}

void Load(Game& game) {
    game.ReelSpinSound->GetReelSpinSound.Wrap(GetReelSpinSound);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
