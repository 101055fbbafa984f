// Symbol 0 explodes only on the bottom row: elsewhere its static stays on the reels while the other winning symbols explode.
// The bonus stage's copy of the state takes the same rule.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

constexpr int KeptSymbol = 0, BottomRow = 3;

std::optional<std::string> GetMovieForPosition(Explode& self, int reel, int segment, std::optional<bool>) {
    Game& game = self.game;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    std::string movie = Cat(game.Stage->GetSymbolName(symbol), "Explode");
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    if (symbol == KeptSymbol && segment != BottomRow) return std::nullopt;
    return movie;
}

void Load(Game& game) {
    game.MainStates.Slot<Explode>("explode")->GetMovieForPosition = GetMovieForPosition;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
