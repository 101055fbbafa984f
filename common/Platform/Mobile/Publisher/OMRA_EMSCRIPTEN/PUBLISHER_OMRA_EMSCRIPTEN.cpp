// The root of the publisher, loaded last of the mobile bonus overloads.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadRealMoneyRoot(game, RealMoney::OMRA_EMSCRIPTEN);
}

const Module module{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/PUBLISHER_OMRA_EMSCRIPTEN", Load};

// Paths of the root that keep the mobile platform's members as they are.
const Module slot{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/Legacy/Slot"};
const Module reelSpinner{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/ReelSpinner"};

}  // namespace
}  // namespace rw
