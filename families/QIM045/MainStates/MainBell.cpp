// The bell keeps split bonus symbols bright with the plain ones.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool SplitBonusStaysBright(Previous<&Bell::SymbolShouldNotDim> previous, Bell& self, int reel, int segment) {
    if (previous(self, reel, segment)) return true;
    const SymbolCell* const cell = FindCell(self.game.Utility().SymbolAttr(), reel, segment);
    return cell && self.game.Symbol->Attr(cell->index, "SplitBonus");
}

void Load(Game& game) {
    game.MainStates.bell->SymbolShouldNotDim.Wrap(SplitBonusStaysBright);
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
