// The canvas leaves the win cycle after a bonus as the phone does: without this exit it would never end.
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallReturnFromBonusWinCycleExit(game);
}

const Module module{"Platform/Canvas/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
