// Feature symbols that pay as scatters without a trigger animate with their scatter movies.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = game.Utility().VisibleSymbols.ValueOr(reel).ValueOr(segment, -1);
    if (symbol < 0) return std::nullopt;
    const std::string movie = ScatterMovie(game, symbol).value_or(game.Stage->GetSymbolName(symbol));
    if (!SymbolSurface(game).MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    game.MainStates.animate->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM184
