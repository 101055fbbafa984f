// The bonus symbol's animate movie says whether the act leads into the bonus or only pays.
#include "common/StageUtility.h"
#include "features/SCATTERBONUS/ScatterBonus.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    if (std::optional<std::string> movie = ScatterBonusName(game, symbol, "ANIMATE_MOVIE_SUFFIX")) return movie;
    return self.Ext<ScatterBonusAnimate>().sbGetMovieForPosition(reel, segment);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.Ext<ScatterBonusAnimate>().sbGetMovieForPosition = animate.GetMovieForPosition.Get();
    animate.GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
