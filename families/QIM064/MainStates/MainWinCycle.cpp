// The win cycle shows a Major symbol's movie of the latest animation.
#include "common/MainStates/WinCycle.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    if (const std::optional<std::string> major = MajorMovie(self.game, reel, segment)) return major;
    return previous(self, reel, segment);
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition.Wrap(GetMovieForPosition);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
