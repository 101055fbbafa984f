// The bonus symbol's plain win movie loops like every other: the framework never queues it for rewinding. Made before the
// bonus copies the win cycle, this serves both stages.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void LoopTheBonusSymbol(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment,
                        std::string_view movie, std::optional<int> layer) {
    previous(self, reel, segment, movie, layer);
    Game& game = self.game;
    if (movie == game.Stage->GetSymbolName(game.Stage->GetBonusSymbol()) && SymbolSurface(game).MovieIsDone(movie))
        self.MoviesToRewind.emplace(movie);
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawSymbolMovieAtPosition.Wrap(LoopTheBonusSymbol);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
