// The main stage's animate movies are the symbols' intros; a symbol without one does not animate.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    return StageMovie(game, Cat(game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]), "Intro"));
}

void Load(Game& game) {
    game.MainStates.animate->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
