// Award texts in the player's currency, with its real signs.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyDescribeAward(game);
}

const Module module{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
