// Roll-up starts and ends go to the bridge.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyRollupPlayer(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/RollupPlayer", Load};

}  // namespace
}  // namespace rw
