// The experience getters answer 1 without asking the host.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneySlot(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/Legacy/Slot", Load};

}  // namespace
}  // namespace rw
