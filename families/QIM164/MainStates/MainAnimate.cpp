// A value symbol animates with its own art's movie.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"

namespace rw {
namespace {

// Names a cell's movie for the animate state after the art its symbol wears on that reel, with no
// movie for a missing cell or a name the stage lacks.
std::optional<std::string> ValueMovie(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    std::string movie = ValueSymbolName(game, *symbol, reel);
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    // Assigned, not wrapped: the earlier chooser is no longer asked.
    game.MainStates.Slot<Animate>("animate")->GetMovieForPosition = ValueMovie;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
