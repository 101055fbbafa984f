// Symbol movies in a reel cell are drawn on the stage, clipped to the cell on independent reels, and only while they play:
// a finished movie leaves nothing behind, so an intro's last frame never lies under the loop that follows it.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

// The display cell of an independent reel's segment, and the window's top segment in that reel; the cell itself elsewhere.
WindowCell CellOf(Game& game, int reel, int segment) {
    if (!IsIndependentStage(game)) return {1, reel, segment};
    const DisplayCell cell = IndependentSpinnerOf(game).GetDispReelAndSegment(reel, segment);
    return {cell.segment - segment + 1, cell.reel, cell.segment};
}

bool AnimateWhilePlaying(Reel& self, int reel, int segment, std::string_view movie, double x, double y) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!stage.MovieExists(movie) || stage.MovieIsDone(movie)) return false;
    const CellMovieDraw draw = PlaceCellMovie(self, CellOf(game, reel, segment), movie, x, y);
    stage.DrawMovie(movie, draw.at.x, draw.at.y, game.Layer("SymbolAnimation"), draw.scaleX, draw.scaleY, {},
                    draw.cut.source ? &*draw.cut.source : nullptr);
    return true;
}

void Load(Game& game) {
    game.Reel->AnimateSymbol = AnimateWhilePlaying;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
