// The win cycle plays each symbol's plain movie, the bonus symbol its loop, and celebrates with coins; the bonus copy
// follows.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/PlainWinMovie.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Unlike the framework's choice: no flash below the bet, the stage's own movies only, and the plain movie where the
// framework takes "<symbol>WinCycle".
std::optional<std::string> PlainMovie(WinCycle& self, int reel, int segment) {
    if (!FindCell(self.game.Utility().VisibleSymbols, reel, segment)) return std::nullopt;
    return PlainWinMovie(self, self.GetSymbol(reel, segment), "WinCycle");
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = PlainMovie;
    winCycle.CelebrationMovie = "MobileCelebration_Coins";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
