// A winning cell animates with its symbol's plain-named movie, the bonus symbol's too, where the stage has one; the
// "<symbol>WinCycle" movies are the win cycle's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    std::string movie = game.Stage->GetSymbolName(*symbol);
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    game.MainStates.animate->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
