// What this publisher draws of the interface, and what it leaves to the host.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyRender(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/UIRender", Load};

}  // namespace
}  // namespace rw
