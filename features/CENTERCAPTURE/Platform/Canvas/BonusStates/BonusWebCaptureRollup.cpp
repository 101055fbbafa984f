// On the web canvas a spin press ends the capture's roll-up: the meters take their new values on the next frame.
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

void Load(Game& game) {
    WebCaptureRollUpOf(game).DeriveNextState = SlamCaptureRollup;
}

const Module module{"Platform/Canvas/BonusStates/BonusWebCaptureRollup", Load};

}  // namespace
}  // namespace rw
