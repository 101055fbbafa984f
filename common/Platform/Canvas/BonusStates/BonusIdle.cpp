// The next free spin starts after the bonus idle's spin delay, at a spin press, or at once while autoplay runs.
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallBonusIdleExit(game);
}

const Module module{"Platform/Canvas/BonusStates/BonusIdle", Load};

}  // namespace
}  // namespace rw
