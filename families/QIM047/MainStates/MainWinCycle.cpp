// The win cycle shows each award for 2 s; a winning symbol plays its movie and then loops, and the bonus symbol stays
// still. Both stages take these, since the bonus copies the win cycle after this module.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Chooses what each winning cell shows while the win cycle runs. DoContinuousAnimation walks the
// current stage's AnimateMatrix and asks GetMovieForPosition for each marked cell's movie, then
// draws that movie or, for the bonus symbol, a still sprite. Nothing is remembered here between
// calls: the move from first movie to loop rests on the stage's own record of which movies are
// done.
std::string SymbolName(Game& game, int reel, int segment) {
    return game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    GameStage& stage = *self.game.Stage;
    std::string movie = SymbolName(self.game, reel, segment);
    // A symbol named M1 plays M1 until that movie is done, then M1Loop; if the chosen movie does
    // not exist, the cell gets none.
    if (stage.MovieIsDone(movie)) movie += "Loop";
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

void DoContinuousAnimation(WinCycle& self, const host::Award*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    const Settings& settings = *game.Settings2;
    const std::string bonus = stage.GetSymbolName(stage.GetBonusSymbol());
    const Grid<bool>& animated = utility.AnimateMatrix;
    // Reels and segments count from 1, so both bounds are inclusive.
    for (int reel = 1; reel <= animated.size(); ++reel)
        for (int segment = 1; segment <= animated[reel].size(); ++segment) {
            if (!animated[reel][segment]) continue;
            const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
            if (!movie) continue;
            // The plain symbol name is needed here, as the movie name may already end in Loop and
            // would not match the bonus symbol.
            const std::string name = SymbolName(game, reel, segment);
            if (name != bonus) {
                self.DrawSymbolMovieAtPosition(reel, segment, *movie, std::nullopt);
                continue;
            }
            const CellPoint& cell = settings.reel[reel][segment];
            stage.DrawSprite(name, cell.x, cell.y, game.Layer("SymbolAnimation"), {}, nullptr, settings.horizontalSymbolScale,
                             settings.verticalSymbolScale);
        }
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.DoContinuousAnimation = DoContinuousAnimation;
    winCycle.CycleLength = 2.0;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
