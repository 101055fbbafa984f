// The reels' sound ends by the spin-sound rules as soon as the last reel rests, not only as the spin state ends.
#include "common/ReelSpinSound.h"

#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "games/QIM187/QIM187.h"

namespace rw {
namespace {

void StopReelSpinOnSlam(Game& game, const EventArgs& event) {
    if (event.p1.Int() != game.Utility().VisibleSymbols.size()) return;
    game.ReelSpinSound->OnSpinEnd({.name = "StopReelSpin", .p1 = *game.MainStates.spin});
}

void Load(Game& game) {
    LastReelSpinEnd& end = game.ReelSpinSound->Ext<LastReelSpinEnd>();
    end.StopReelSpinOnSlam = StopReelSpinOnSlam;
    game.Event->Register("ReelSpinnerDone", end.StopReelSpinOnSlam);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
