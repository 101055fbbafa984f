// A free spin slams on the spin press alone.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyBonusSpin(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
