// An expanded reel plays the reel-high wild movie "WW" at its top cell, for every cell of it that won.
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

std::optional<std::string> WildOrOwnMovie(Animate& self, int reel, int segment) {
    Game& game = self.game;
    if (ReelExpands(game, reel)) return "WW";
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol || *symbol < 0) return std::nullopt;
    std::string name = game.Stage->GetSymbolName(*symbol);
    if (!game.Stage->MovieExists(name)) return std::nullopt;
    return name;
}

bool WildAtTop(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view movie,
               std::optional<int> layer) {
    if (ReelExpands(self.game, reel)) return previous(self, reel, 1, "WW", layer);
    return previous(self, reel, segment, movie, layer);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.GetMovieForPosition = WildOrOwnMovie;
    animate.DrawSymbolMovieAtPosition.Wrap(WildAtTop);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
