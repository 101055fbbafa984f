// The return from the free spins animates its marked cells as the win cycle does, but only where the layout turns the
// continuous animation on.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.ShouldDoContinuousAnimation = state.Parent(QIM186WinCycleId).ShouldDoContinuousAnimation.Get();
    state.DoContinuousAnimation = AnimateMarkedCells;
    state.GetMovieForPosition = SymbolMovie;
    state.DrawSymbolMovieAtPosition = PlayLoopingMovie;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
