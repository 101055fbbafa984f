// The family's social layer: the pick's share of the act's experience, and the level-ups over the unchosen reveal.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Platform/Mobile/Publisher/VRX/MainUtility/MainParseAwards", "Platform/Mobile/Publisher/VRX/MainStates/PickLevelUp",
               "Platform/Mobile/Publisher/VRX/MainStates/MainUnChosenReveal"});
}

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX", Load};

}  // namespace
}  // namespace rw
