// The win cycle plays the symbols' plain movies, never win-cycle ones, and draws nothing of its award beneath a transition.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM086/QIM086.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    return StageMovieForCell(self, reel, segment, false);
}

void NothingBeneath(State&) {}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.TransitionCallback = NothingBeneath;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
