// The opening bet is the first multiplier; the host is not asked.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyBet(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/Library/Bet", Load};

}  // namespace
}  // namespace rw
