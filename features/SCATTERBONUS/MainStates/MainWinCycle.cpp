// The bonus symbol's win-cycle movie says whether the act leads into the bonus or only pays, whatever the win.
#include "common/StageUtility.h"
#include "features/SCATTERBONUS/ScatterBonus.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    if (std::optional<std::string> movie = ScatterBonusName(game, symbol, "WICYCLE_MOVIE_SUFFIX")) return movie;
    return self.Ext<ScatterBonusWinCycle>().sbGetMovieForPosition(reel, segment);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<ScatterBonusWinCycle>().sbGetMovieForPosition = winCycle.GetMovieForPosition.Get();
    winCycle.GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
