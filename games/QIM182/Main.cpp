// The main stage carries the looping reel-spin sound, cut as the bell and animate begin and checked by the win cycle; no
// state of this game starts it. Its idle limit is the layout's, with its fraction. Zeroing the credits silences it first.
#include "common/Game.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void SilenceLoop(Previous<&StageUtility::CreditsToZero> previous, StageUtility& self) {
    if (ExtendedReelSpin* const loop = self.FindExt<ExtendedReelSpin>()) {
        self.game.Stage->StopSound("ExtendedReelSpin");
        loop->reelSpinSoundPlaying = false;
        loop->reelSoundPosition.reset();
    }
    previous(self);
}

void Load(Game& game) {
    InstallExtendedReelSpinCuts(game).limitFromLayout = true;
    game.MainUtility->CreditsToZero.Wrap(SilenceLoop);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
