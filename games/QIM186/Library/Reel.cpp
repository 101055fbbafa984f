// While a smart reel spins, each of its bonus symbols plays its landing intro, then its own movie over and over. The reel
// holds the spin, where the layout asks, only while every intro on it still plays.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/TumbleReel.h"

namespace rw {
namespace {

// A symbol that drops into its cell is drawn as far above it as it still has to fall; a spinning reel's at its spin offset.
double VerticalOffset(Game& game, SpinRecord& record, int segment) {
    if (const TumbleReel* const tumbling = record.TryAs<TumbleReel>())
        if (const FallingSymbol* const falling = tumbling->symbols.Find(segment)) return -falling->howFarAwayItIsNow;
    return record.state == "Done" ? 0 : game.Reel->CalculateOffset(record);
}

bool DrawLandingMovies(SmartAnimation& self, SpinRecord& record, const Column& visible, bool) {
    Game& game = self.game;
    if (!game.LYT.Has("SPINNER.ANTICIPATION.SMART_MOVIE")) return false;
    GameStage& stage = *game.Stage;
    Reel& reel = *game.Reel;
    bool animating = true, found = false;
    for (int segment = 1; segment <= visible.size(); ++segment) {
        if (!stage.CheckSymbolAttr(visible[segment], "Bonus")) continue;
        found = true;
        const double y = VerticalOffset(game, record, segment);
        const std::string loop = stage.GetSymbolName(visible[segment]);
        const std::string intro = Cat(loop, game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO"), record.reelIndex);
        if (reel.AnimateSymbol(record.reelIndex, segment, intro, 0, y)) continue;
        animating = false;
        if (!reel.AnimateSymbol(record.reelIndex, segment, loop, 0, y)) stage.RewindMovie(loop);
    }
    return found && animating && game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS");
}

void Load(Game& game) {
    game.Reel->DrawSmartAnimation->exec = DrawLandingMovies;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
