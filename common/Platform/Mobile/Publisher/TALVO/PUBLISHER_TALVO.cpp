// The root of the publisher, loaded last of the mobile bonus overloads.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadRealMoneyRoot(game, RealMoney::TALVO);
}

const Module module{"Platform/Mobile/Publisher/TALVO/PUBLISHER_TALVO", Load};

// Paths of the root that keep the mobile platform's members as they are.
const Module slot{"Platform/Mobile/Publisher/TALVO/Legacy/Slot"};
const Module reelSpinner{"Platform/Mobile/Publisher/TALVO/ReelSpinner"};

}  // namespace
}  // namespace rw
