// The pick states' changes on the social publisher.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Platform/Mobile/Publisher/VRX/MainStates/PickRollup", "Platform/Mobile/Publisher/VRX/MainStates/PickOutro"});
}

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX", Load};

}  // namespace
}  // namespace rw
