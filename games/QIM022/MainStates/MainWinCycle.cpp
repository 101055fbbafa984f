// Looping animations are named after the symbol alone; the continuous animation plays the bonus symbols in the free spins
// only, the winning ones above the reels and the others beneath, and only those of the animate matrix, in the reduced
// presentation too.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (!FindCell(game.Utility().VisibleSymbols, reel, segment)) return std::nullopt;
    const std::string name = game.Stage->GetSymbolName(self.GetSymbol(reel, segment));
    const std::string movie = ActiveSettings(game).animationsLoop ? name : Cat(name, self.UseLoopMovie() ? "Loop" : "WinCycle");
    if (!SymbolSurface(game).MovieExists(movie)) return std::nullopt;
    return movie;
}

bool BonusSymbolInFreeSpins(Game& game, const SymbolCell& cell) {
    return game.StageName() == "Bonus" && game.Stage->CheckSymbolAttr(cell.index, "Bonus");
}

bool Winning(Game&, const SymbolCell& cell) {
    return cell.winningSymbol;
}

void DoContinuousAnimation(WinCycle& self, const host::Award*) {
    AnimateWinCells(self, BonusSymbolInFreeSpins, Winning, false);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.DoContinuousAnimation = DoContinuousAnimation;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
