// The animate state plays each winning symbol's intro movie; a symbol without one does not animate.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const std::string movie = Cat(game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]), "Intro");
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

// The bonus symbol's movies play on the stage even where the symbols draw through the shared assets, which would hold a
// copy of the movie that never starts, and so never ends: the state waits for the one that plays.
bool BonusMovieStillAnimating(Previous<&Animate::IsStillAnimating> previous, Animate& self, std::string_view movie) {
    if (movie.starts_with("B1")) return !self.game.Stage->MovieIsDone(movie);
    return previous(self, movie);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.GetMovieForPosition = GetMovieForPosition;
    animate.IsStillAnimating.Wrap(BonusMovieStillAnimating);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
