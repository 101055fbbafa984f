/*
 * Builds candidate movie names from the symbol's name and returns one only if the current stage
 * has it.
 */
#include "families/QIM086/QIM086.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {

std::optional<std::string> StageMovieForCell(WinCycle& self, int reel, int segment, bool winCycleMovies) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(*symbol);
    const std::string winCycle = Cat(name, "WinCycle");
    // With neither movie present, a bonus-type symbol falls through to the ordinary choice below.
    if (stage.GetBasicSymbolType(*symbol) == stage.GetBonusSymbol()) {
        for (const std::string& movie : {Cat(name, "Loop"), winCycleMovies ? winCycle : name})
            if (stage.MovieExists(movie)) return movie;
    }
    std::string movie = name;
    if (!game.Settings2->animationsLoop) {
        // The loop name is taken unchecked: if that movie is missing, the last check returns none
        // instead of falling back to the plain name.
        if (self.UseLoopMovie())
            movie = Cat(name, "Loop");
        else if (winCycleMovies && stage.MovieExists(winCycle))
            movie = winCycle;
    }
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

}  // namespace rw
