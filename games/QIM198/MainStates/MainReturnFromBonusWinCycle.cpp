// The return from the bonus draws each winning symbol's movie by the main win cycle's rules.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    StageStates& main = game.MainStates;
    main.returnFromBonusWinCycle->DrawSymbolMovieAtPosition = main.winCycle->DrawSymbolMovieAtPosition.Get();
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
