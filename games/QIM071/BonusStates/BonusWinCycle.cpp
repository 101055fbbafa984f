// A winning collection symbol cycles with its tier's loop movie, or with none.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

std::optional<std::string> CollectionLoop(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    // A cell without a symbol, or with an ordinary one, keeps the movie that the wrapped lookup
    // gives.
    if (!symbol || !IsCollectionSymbol(game, *symbol)) return previous(self, reel, segment);
    // The bonus stage names the symbol by the collection's shown tier, so at tier 2 this asks for
    // "U2Loop".
    std::string loop = Cat(game.Stage->GetSymbolName(*symbol), "Loop");
    // Returning none, without falling back on the wrapped lookup, leaves the symbol without a
    // movie.
    if (!SymbolSurface(game).MovieExists(loop)) return std::nullopt;
    return loop;
}

void Load(Game& game) {
    game.BonusStates.winCycle->GetMovieForPosition.Wrap(CollectionLoop);
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM071
