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

void Load(Game& game) {
    game.MainStates.animate->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
