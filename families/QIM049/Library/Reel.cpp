// The reels' movies of the bonus symbol stand at its own scale and offset; no movie the stage lacks is drawn.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM049/QIM049.h"

namespace rw {
namespace {

bool AnimateBonusSymbol(Previous<&Reel::AnimateSymbol> previous, Reel& self, int reel, int segment, std::string_view movie, double x,
                        double y) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!stage.MovieExists(movie)) return false;
    if (!movie.starts_with("B1")) return previous(self, reel, segment, movie, x, y);
    return DrawBonusSymbolMovie(game, reel, segment, movie, game.Layer("SymbolAnimation"), {1, 1}, {x, y});
}

void Load(Game& game) {
    game.Reel->AnimateSymbol.Wrap(AnimateBonusSymbol);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
