// VRX on the development platform: the plain prototype interface, without a meta-game.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("Platform/Prototype/Publisher/VRX/MetaGame");
    game.Print("Initializing Prototype-Specific VRX Publisher Data.");
}

const Module module{"Platform/Prototype/Publisher/VRX/PUBLISHER_VRX", Load};

}  // namespace
}  // namespace rw
