// The return from the free spins chooses and draws every winning cell's movie as the win cycle does, the bonus symbol's
// too, with the bodies that the earlier layers gave the win cycle.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    const WinCycle& winCycle = *game.MainStates.winCycle;
    WinCycle& returnWinCycle = *game.MainStates.returnFromBonusWinCycle;
    returnWinCycle.GetMovieForPosition = winCycle.GetMovieForPosition;
    returnWinCycle.DrawSymbolMovieAtPosition = winCycle.DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
