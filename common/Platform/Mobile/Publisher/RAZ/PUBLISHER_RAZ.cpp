// The root of the publisher, loaded last of the mobile bonus overloads.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadRealMoneyRoot(game, RealMoney::RAZ);
}

const Module module{"Platform/Mobile/Publisher/RAZ/PUBLISHER_RAZ", Load};

// Paths of the root that keep the mobile platform's members as they are.
const Module mainReturnFromBonusWinCycle{"Platform/Mobile/Publisher/RAZ/MainStates/MainReturnFromBonusWinCycle"};
const Module reelSpinner{"Platform/Mobile/Publisher/RAZ/ReelSpinner"};

}  // namespace
}  // namespace rw
