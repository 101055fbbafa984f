// The overlays of the smart reels draw among the win cycle's symbol animations, at the depth those had before it moved them.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM223/QIM223.h"

namespace rw {
namespace {

void Load(Game& game) {
    DrawOverlaysAtAnimationDepth(*game.MainStates.winCycle);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
