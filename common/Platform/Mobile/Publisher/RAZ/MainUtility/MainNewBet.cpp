// The spin request without a credit test: the wait state takes the bet.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyNewBet(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
