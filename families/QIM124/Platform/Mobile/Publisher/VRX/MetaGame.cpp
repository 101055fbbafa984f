// The meta-game does nothing of its own as a win cycle starts.
#include "common/MetaGame.h"

namespace rw {
namespace {

void WinCycleStart(MetaGame&) {}

void Load(Game& game) {
    game.MetaGame->WinCycleStart = WinCycleStart;
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
