// While the main stage holds a pick win, bonus cells show "BO2NoText" in the win cycle.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM206/QIM206.h"

namespace rw {
namespace {

// Wraps the win cycle's choice of movie for a cell. The earlier body is asked first, and its
// answer stands unless a pick win is held and the cell shows a bonus symbol; a cell that FindCell
// does not find keeps it too.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    std::optional<std::string> movie = self.Ext<QIM206WinCycle>().common_GetMovieForPosition(self, reel, segment);
    if (!QIM206Of(game).PickWin) return movie;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && game.Symbol->Attr(*symbol, "Bonus") ? std::optional<std::string>("BO2NoText") : movie;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    // Saved before the replacement below; in the other order the new body would call itself
    // without end.
    winCycle.Ext<QIM206WinCycle>().common_GetMovieForPosition = winCycle.GetMovieForPosition.Get();
    winCycle.GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
