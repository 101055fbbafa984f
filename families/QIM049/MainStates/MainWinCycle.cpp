// The win cycle shows each award for 2 s and passes over the mystery awards, which the reveal shows after the explosion.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CelebrationMovie = "Celebration";
    winCycle.CycleLength = 2.0;
    winCycle.CycleAward->exec.Wrap(SkipMysteryAwards);
    winCycle.OnStateEnd.Wrap(SecondAwardForN2);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
