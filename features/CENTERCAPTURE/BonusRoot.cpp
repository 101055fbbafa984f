// The pack's bonus start-up: the capture states, and on touch platforms the roll-up's slam, which their bonus stage loads.
#include "common/Platform.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

void Load(Game& game) {
    CaptureMeters& meters = CaptureMetersOf(game);
    meters.captureMeters.fill(Money());
    meters.oldCaptureMeters.fill(Money());
    game.Load({"BonusStates/BonusWebCapture", "BonusStates/BonusWebCaptureRollup"});
    if (!game.IsPrototype()) game.Platform->Overloads["Bonus"].push_back("BonusStates/BonusWebCaptureRollup");
}

const Module module{"BonusRoot", Load};

}  // namespace
}  // namespace rw
