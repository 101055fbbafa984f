// A one-frame level-up: the player's award is paid and the interrupted state resumes.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyLevelUp(game);
}

const Module module{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
