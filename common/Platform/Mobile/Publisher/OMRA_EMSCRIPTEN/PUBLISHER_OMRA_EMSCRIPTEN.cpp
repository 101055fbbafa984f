// The root of the publisher, loaded last of the mobile bonus overloads.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

// The web build draws its own interface, and only the bet's experience moves.
const RealMoneyRules rules{.folder = "OMRA_EMSCRIPTEN", .web = true};

void Load(Game& game) {
    LoadRealMoneyRoot(game, rules);
}

const Module module{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/PUBLISHER_OMRA_EMSCRIPTEN", Load};

// Paths of the root that keep the mobile platform's members as they are.
const Module slot{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/Legacy/Slot"};
const Module reelSpinner{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/ReelSpinner"};

}  // namespace
}  // namespace rw
