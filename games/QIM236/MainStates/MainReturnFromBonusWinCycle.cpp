// After the free games, a winning bonus symbol shown without a movie is its still without the text.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string GetSpriteForPosition(WinCycle& self, int reel, int segment, const host::Award*) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return {};
    if (game.Symbol->Attr(*symbol, "Bonus")) return "SCNoText";
    return game.Stage->GetSymbolName(*symbol);
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->GetSpriteForPosition = GetSpriteForPosition;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
