// The win movie of a cell follows its symbol alone, whatever the act's win: a minor plays its plain movie.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

bool IsMinor(Game& game, int symbol) {
    return game.Symbol->Attr(symbol, "Minor");
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    return StageWinMovie(self, reel, segment, IsMinor);
}

void Load(Game& game) {
    game.MainStates.winCycle->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
