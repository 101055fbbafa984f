/*
 * Builds a movie name from the symbol's name and the looping setting, then checks it against the
 * current stage, so callers must handle an empty answer.
 */
#include "common/MainStates/PlainWinMovie.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"

namespace rw {

std::optional<std::string> PlainWinMovie(WinCycle& self, int symbol, std::string_view bonusSecond) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(symbol);
    std::string movie = name;
    if (!ActiveSettings(game).animationsLoop) {
        if (symbol == stage.GetBonusSymbol()) {
            // Tested here because only this choice has a second candidate.
            if (const std::string loop = Cat(name, "Loop"); stage.MovieExists(loop)) return loop;
            movie = Cat(name, bonusSecond);
        } else if (self.UseLoopMovie()) {
            movie = Cat(name, "Loop");
        }
    }
    // There is no fallback: a missing "Loop" movie gives none even where the plain one exists.
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

}  // namespace rw
