// Explodes play at the cells' animation offset and the main stage's movie scale, royals included; the bonus stage's copy of
// the state draws them the same way.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

// True when it drew: a movie that has played to its end is not drawn again.
bool DrawExplodeWhilePlaying(Explode& self, int reel, int segment, std::string_view movie, bool) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (stage.MovieIsDone(movie)) return false;
    const Point at = ExplodeCorner(game, reel, segment);
    const Point& scale = ActiveSettings(game).Ext<TumblingScales>().weirdScale1_Main;
    stage.DrawMovie(movie, at.x, at.y, game.Layer("SymbolAnimation"), scale.x, scale.y, {}, nullptr);
    return true;
}

void Load(Game& game) {
    game.MainStates.Slot<Explode>("explode")->DrawSymbolMovieAtPosition = DrawExplodeWhilePlaying;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
