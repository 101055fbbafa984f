// In the win cycle too, feature symbols that pay as scatters without a trigger take their scatter movies, also where the
// earlier layers would show none.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    if (!FindCell(self.game.Utility().VisibleSymbols, reel, segment)) return movie;
    const std::optional<std::string> scatter = ScatterMovie(self.game, self.GetSymbol(reel, segment));
    return scatter ? scatter : movie;
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition.Wrap(GetMovieForPosition);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM184
