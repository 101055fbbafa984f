// A value symbol's win movie is named after its reel's art; the bonus symbol keeps the pack's movie.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"

namespace rw {
namespace {

// The bonus symbol's movie as the pack chose it.
struct EarlierMovie : Extension<WinCycle> {
    // An empty result is not final: ValueWinMovie then goes on to build a name itself.
    HOOK(common_GetMovieForPosition, std::optional<std::string>(int reel, int segment));
};

std::string GetSymbolNameHelper(State& self, int symbol, int reel) {
    return ValueSymbolName(self.game, symbol, reel);
}

std::optional<std::string> ValueWinMovie(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const found = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!found) return std::nullopt;
    const int symbol = *found;
    GameStage& stage = *game.Stage;
    const bool special = game.Symbol->Attr(symbol, "Bonus") || game.Symbol->Attr(symbol, "PickBonus");
    // With the flag set, a win of 100 on a bet of 100 gives no movie, while 101 does; bonus and
    // pick-bonus symbols are exempt.
    if (game.LYT.IsSet("WINCYCLE.FLASH_BELOW_BET") && game.CurrentAct().win <= game.Utility().GetBet() && !special) return std::nullopt;
    if (symbol == stage.GetBonusSymbol())
        if (std::optional<std::string> movie = self.Ext<EarlierMovie>().common_GetMovieForPosition(reel, segment)) return movie;
    const std::string prefix = self.Ext<ValueWinCycle>().GetSymbolNameHelper(symbol, reel);
    // The first case that holds wins: a symbol named "A" gives "A" when animations loop or
    // UseAnimateMovie is set, then "ALoop", and otherwise "AWinCycle".
    std::string movie = game.Settings2->animationsLoop || self.UseAnimateMovie ? prefix
                        : self.UseLoopMovie()                                  ? Cat(prefix, "Loop")
                                                                               : Cat(prefix, "WinCycle");
    // A name without a movie yields nothing; no other suffix is tried.
    if (!SymbolSurface(game).MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    // This must be saved before the slot is reassigned below. Taken afterwards it would be
    // ValueWinMovie itself, which would call itself without end on a bonus symbol.
    winCycle.Ext<EarlierMovie>().common_GetMovieForPosition = winCycle.GetMovieForPosition.Get();
    winCycle.Ext<ValueWinCycle>().GetSymbolNameHelper = GetSymbolNameHelper;
    winCycle.GetMovieForPosition = ValueWinMovie;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
