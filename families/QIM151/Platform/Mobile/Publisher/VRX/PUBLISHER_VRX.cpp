// The family's VRX layer (also QEP, DURNA and NWQ): a level-up pop-up before the pick's math screen.
#include "common/Game.h"

namespace rw::QIM151 {
namespace {

void Load(Game& game) {
    game.Load("Platform/Mobile/Publisher/VRX/MainStates/MainPickBonus");
}

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX", Load};

}  // namespace
}  // namespace rw::QIM151
