// The bell keeps split bonus symbols bright with the plain ones; no other cell stays bright, whatever an earlier layer kept.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

BrightCell SymbolShouldNotDim(Bell& self, int reel, int segment) {
    Game& game = self.game;
    const SymbolCell* const cell = FindCell(game.Utility().SymbolAttr(), reel, segment);
    return cell && (game.Symbol->Attr(cell->index, "Bonus") || game.Symbol->Attr(cell->index, "SplitBonus"));
}

void Load(Game& game) {
    game.MainStates.bell->SymbolShouldNotDim = SymbolShouldNotDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
