// The family's cells sound by the reel-stop table, smart cells count up their own sounds, and a smart cell of reels 2 to 4
// loops its look's smart movie while the spin lasts.
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "families/QIM169/QIM169.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

std::string GetReelStopSound(IndependentSpinner&, int reel, int segment) {
    const bool sounds = reel == 4 || (reel != 3 && segment == 3);
    return sounds ? Cat("ReelStop", reel) : "";
}

std::string GetSmartSound(IndependentSpinner& self, int, int) {
    return Cat("SmartSound", self.runningBonusCount);
}

void DrawSmartAnimation(IndependentUpdate& self, int reel) {
    Game& game = self.game;
    const DisplayCell cell = IndependentSpinnerOf(game).GetDispReelAndSegment(reel, 1);
    const std::string movie = Cat("BO", cell.reel - 1, "Smart");
    GameStage& stage = *game.Stage;
    if (!stage.MovieExists(movie)) return;
    SpinRecord& record = CellRecord(game, cell.reel, cell.segment);
    // The movie rides the cell's landing bounce.
    const double offset = record.state != "Done" ? game.Reel->CalculateOffset(record) : 0;
    game.Reel->AnimateSymbol(reel, 1, movie, 0, offset);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

void Load(Game& game) {
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    spinner.GetReelStopSound = GetReelStopSound;
    spinner.GetSmartSound = GetSmartSound;
    spinner.update().DrawSmartAnimation = DrawSmartAnimation;
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
