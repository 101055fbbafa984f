// Only the spin press slams; the spin's moments go to the presentation bridge.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneySpin(game);
}

const Module module{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
