// Each award shows for two seconds, and wins celebrate with fireworks; the bonus copy of the state takes both.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CycleLength = 2.0;
    winCycle.CelebrationMovie = "MobileCelebration_Fireworks";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
