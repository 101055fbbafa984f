// A winning cell plays its symbol's own movie; Major and Wild cells play their super symbol's single-source one.
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    std::string movie = game.Stage->GetSymbolName(*symbol);
    if (TakesSingleSourceArt(game, *symbol)) movie += "_SS";
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    game.MainStates.animate->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
