// Every respin spins to a sound of its own, numbered by its act.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

std::string GetReelSpinSound(Previous<&ReelSpinSound::GetReelSpinSound> previous, ReelSpinSound& self) {
    Game& game = self.game;
    if (InRespin(game)) return Cat("ReelRespin", game.MainUtility->CurrentAct);
    return previous(self);
}

void Load(Game& game) {
    game.ReelSpinSound->GetReelSpinSound.Wrap(GetReelSpinSound);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw::QIM246
