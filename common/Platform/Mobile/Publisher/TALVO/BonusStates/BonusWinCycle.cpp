// The free spins' win cycle leaves as the main one does.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyBonusWinCycle(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
