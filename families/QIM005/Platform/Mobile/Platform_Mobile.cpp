// On phones and tablets the publisher's layer loads when the main stage is set up, not only with the bonus stage.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

// The publisher folder maps QEP, DURNA and NWQ to VRX, as the bonus list has it: no layer of its own serves NWQ.
void Load(Game& game) {
    Platform& platform = *game.Platform;
    platform.Overloads["Main"].push_back(PublisherRoot(platform));
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
