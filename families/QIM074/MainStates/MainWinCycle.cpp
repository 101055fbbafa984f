// The win cycles play each winning symbol's loop movie, "<symbol>Loop", and the main stage's "BS" its own; the free spins'
// win cycle, copied from this one, does the same. A win at or below the bet animates like any other.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (!FindCell(game.Utility().VisibleSymbols, reel, segment)) return std::nullopt;
    const std::string name = game.Stage->GetSymbolName(self.GetSymbol(reel, segment));
    const bool loop = (name == "BS" && !game.InBonus()) || ActiveSettings(game).animationsLoop || self.UseLoopMovie();
    std::string movie = Cat(name, loop ? "Loop" : "WinCycle");
    if (!SymbolSurface(game).MovieExists(movie)) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
