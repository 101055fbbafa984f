// The win cycle plays each symbol's plain movie, the bonus symbol its loop, and celebrates with coins; the bonus copy
// follows.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Unlike the framework's choice: no flash below the bet, the stage's own movies only, and the plain movie where the
// framework takes "<symbol>WinCycle".
std::optional<std::string> PlainMovie(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (!FindCell(game.Utility().VisibleSymbols, reel, segment)) return std::nullopt;
    GameStage& stage = *game.Stage;
    const int symbol = self.GetSymbol(reel, segment);
    const std::string name = stage.GetSymbolName(symbol);
    std::string movie = name;
    if (!game.Settings2->animationsLoop) {
        if (symbol == stage.GetBonusSymbol()) {
            if (const std::string loop = Cat(name, "Loop"); stage.MovieExists(loop)) return loop;
            movie = Cat(name, "WinCycle");
        } else if (self.UseLoopMovie()) {
            movie = Cat(name, "Loop");
        }
    }
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = PlainMovie;
    winCycle.CelebrationMovie = "MobileCelebration_Coins";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
