// After a bonus, a big bonus win goes to the bridge once a visit.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyReturnFromBonusWinCycle(game);
}

const Module module{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
