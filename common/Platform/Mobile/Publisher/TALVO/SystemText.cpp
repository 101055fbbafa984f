// Message amounts in the player's currency, with its real signs.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneySystemText(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/SystemText", Load};

}  // namespace
}  // namespace rw
