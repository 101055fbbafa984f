// A column sounds once, as its bottom cell lands; a cell that lands a bonus symbol plays its landing movie, then loops it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM055/QIM055.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {

std::string BottomRowStopSound(IndependentSpinner&, int reel, int segment) {
    constexpr int BottomRow = 4;
    return segment == BottomRow ? Cat("ReelStop", reel) : "";
}

namespace {

bool DrawAtCell(Game& game, const DisplayCell& cell, std::string_view movie) {
    return game.Symbol->Animate(cell.reel, cell.segment, movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt);
}

// `reel` is the independent reel, whose number the movies carry.
void DrawSmartMovies(IndependentUpdate& self, int reel) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const DisplayCell cell = IndependentSpinnerOf(game).GetDispReelAndSegment(reel, 1);
    if (const std::string intro = Cat("FGSmartIntro", reel); !stage.MovieIsDone(intro)) {
        DrawAtCell(game, cell, intro);
        return;
    }
    const std::string loop = Cat("FGSmartLoop", reel);
    DrawAtCell(game, cell, loop);
    if (stage.MovieIsDone(loop)) stage.RewindMovie(loop);
}

void Load(Game& game) {
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    spinner.GetReelStopSound = BottomRowStopSound;
    spinner.update().DrawSmartAnimation = DrawSmartMovies;
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
