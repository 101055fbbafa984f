// The family's start-up: the bell and the award texts announce a bonus choice, and the return from the free games draws
// its win animations as the main win cycle does.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->bonusSelect = true;
    game.MainUtility->pickChoice = 0;
    WinCycle& main = *game.MainStates.winCycle;
    WinCycle& back = *game.MainStates.returnFromBonusWinCycle;
    back.DrawSymbolMovieAtPosition = main.DrawSymbolMovieAtPosition.Get();
    back.GetMovieForPosition = main.GetMovieForPosition.Get();
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
