// The development platform has no meta-game service: common code tests the platform before meta-game calls.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Print("Loaded Publisher/VRX/MetaGame");
}

const Module module{"Platform/Prototype/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
