// A winning cell animates with its symbol's plain-named movie, the bonus symbol's too, where the stage has one; the
// "<symbol>WinCycle" movies are the win cycle's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/CellSymbolMovie.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    return CellSymbolMovie(self.game, *self.game.Stage, reel, segment);
}

void Load(Game& game) {
    game.MainStates.animate->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
