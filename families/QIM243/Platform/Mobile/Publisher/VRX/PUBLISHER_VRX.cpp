// The family's social layer: the wheel's own level-ups, after its roll-up and over it.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Platform/Mobile/Publisher/VRX/MainStates/WheelProgression/MainWheelRevealRollup",
               "Platform/Mobile/Publisher/VRX/MainStates/WheelProgression/MainWheelLevelUp",
               "Platform/Mobile/Publisher/VRX/MainStates/MainLevelUp"});
}

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX", Load};

}  // namespace
}  // namespace rw
