// ZOL's coins are K82's: the common coin steps, and the extra displays' coin-in movies rewound on both.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("Platform/Prototype/Publisher/K82/MainUtility/MainCashPrompt");
}

const Module module{"Platform/Prototype/Publisher/ZOL/MainUtility/MainCashPrompt", Load};

}  // namespace
}  // namespace rw
