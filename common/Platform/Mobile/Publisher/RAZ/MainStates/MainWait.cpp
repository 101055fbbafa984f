// The bet leaves the credit meter when the host's answer arrives.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyWait(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
