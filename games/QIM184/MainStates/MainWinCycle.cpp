// In the win cycle too, feature symbols that pay as scatters without a trigger show their scatter movies.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    if (!movie) return movie;
    if (std::optional<std::string> scatter = ScatterMovie(self.game, self.GetSymbol(reel, segment))) return scatter;
    return movie;
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition.Wrap(GetMovieForPosition);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM184
