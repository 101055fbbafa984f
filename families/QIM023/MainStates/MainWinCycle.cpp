// The win cycle's movies: every winning cell animates, whatever the win.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Every winning cell animates, whatever the win, with a movie of the stage: with looping animations the symbol's plain movie,
// the bonus symbol's loop.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    if (!visible.Has(reel) || !visible[reel].Has(segment)) return {};
    const int symbol = self.GetSymbol(reel, segment);
    const std::string name = stage.GetSymbolName(symbol);
    const bool bonus = symbol == stage.GetBonusSymbol();
    std::string movie;
    if (ActiveSettings(game).animationsLoop)
        movie = bonus ? Cat(name, "Loop") : name;
    else if (bonus)
        movie = stage.MovieExists(Cat(name, "Loop")) ? Cat(name, "Loop") : Cat(name, "WinCycle");
    else
        movie = self.UseLoopMovie() ? Cat(name, "Loop") : Cat(name, "WinCycle");
    if (!stage.MovieExists(movie)) return {};
    return movie;
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
