// The continuous animation keeps every animated cell on the animation layer while a transition plays over the reels, so
// that the transition's art does not hide the symbols that it frames; otherwise the losing symbols animate beneath. Only
// the cells of the animate matrix animate, in the reduced presentation too.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool EveryCell(Game&, const SymbolCell&) {
    return true;
}

bool WinningOrUnderTransition(Game& game, const SymbolCell& cell) {
    return cell.winningSymbol || game.TransitionPlaying || game.CurrentTransition;
}

void DoContinuousAnimation(WinCycle& self, const host::Award*) {
    AnimateWinCells(self, EveryCell, WinningOrUnderTransition, false);
}

void Load(Game& game) {
    game.MainStates.winCycle->DoContinuousAnimation = DoContinuousAnimation;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
