// Autoplay goes first, whatever plays; the player's input waits only for a transition.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyIdle(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
