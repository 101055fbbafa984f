// The bell dims every cell whose recorded symbol is not a bonus symbol, whatever its basic type.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool NotABonusSymbol(Bell& self, int reel, int segment) {
    Game& game = self.game;
    return !game.Symbol->Attr(game.Utility().SymbolAttr()[reel][segment].index, "Bonus");
}

void Load(Game& game) {
    game.MainStates.bell->SymbolShouldDim = NotABonusSymbol;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
