// A winning cell plays its symbol's plain movie where the framework plays "<name>WinCycle"; the bonus symbol keeps the
// loop, then the win-cycle movie. Small wins animate too, and every look-up is on the current stage. The bonus copy follows.
#include "common/Game.h"
#include "common/MainStates/PlainWinMovie.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    const int* const symbol = FindCell(self.game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    return PlainWinMovie(self, *symbol, "WinCycle");
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
