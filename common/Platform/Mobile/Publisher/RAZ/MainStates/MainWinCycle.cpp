// The real-money end of the win cycle.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyWinCycle(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
