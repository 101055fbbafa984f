// The win cycle chooses a cell's movie by the symbol's basic type, on the stage's own assets, and plays the plain movie
// where the win-cycle one is missing.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM086/QIM086.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    return StageMovieForCell(self, reel, segment, true);
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
