// "B2" wins with a movie without its text.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

std::optional<std::string> WithoutText(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    if (movie == "B2") movie = "B2NoText";
    return movie;
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition.Wrap(WithoutText);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
