// The bonus symbol's win-cycle movie is its plain one; every other cell takes the main win cycle's choice.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> BonusSymbolPlain(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    if (symbol == game.Stage->GetBonusSymbol()) return game.Stage->GetSymbolName(symbol);
    return game.MainStates.winCycle->GetMovieForPosition.Get()(self, reel, segment);
}

void Load(Game& game) {
    game.BonusStates.winCycle->GetMovieForPosition = BonusSymbolPlain;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
