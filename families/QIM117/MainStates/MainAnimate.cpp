// A finished win animation keeps its last frame rather than switching to the win cycle's movie.
#include "common/Game.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.animate->ShouldShowWinCycleAnimOnLastFrame = [](Animate&) { return false; };
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
