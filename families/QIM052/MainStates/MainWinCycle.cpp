// The win cycle: fireworks for its celebration, and nothing drawn behind the winning symbols.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

// Winning symbols show no background piece behind them.
void NoBackgroundOverlay(WinCycle&, int, int) {}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CelebrationMovie = "MobileCelebration_Fireworks";
    winCycle.DrawBackgroundOverlay = NoBackgroundOverlay;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
