// One symbol waits above and below each reel: a blank beside the lead symbols, a zero beside the values. A progressive
// cell stays shown when the winning statics are hidden, since its image spans the rows either side.
#include "common/Library/VisibleSymbolAttr.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

void InitWaitingSymbols(Previous<&VisibleSymbolAttr::Init> previous, VisibleSymbolAttr& self) {
    previous(self);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int blank = RowsOf(game).blankSymbol;
    for (int reel = 1; reel <= utility.VisibleSymbols.size(); ++reel) {
        const int waiting = reel == 1 ? blank : 0;
        utility.VisibleSymbols.Above.Grow(reel) = List<int>{waiting};
        utility.VisibleSymbols.Below.Grow(reel) = List<int>{waiting};
    }
}

void HideUnlessProgressive(VisibleSymbolAttr& self, int reel, int segment) {
    StageUtility& utility = self.game.Utility();
    const int symbol = utility.VisibleSymbols[reel].ValueOr(segment, -1);
    if (symbol >= 0 && self.game.Stage->CheckSymbolAttr(symbol, "Progressive")) return;
    utility.SymbolAttr()[reel][segment].show = false;
}

void Load(Game& game) {
    VisibleSymbolAttr& attr = *game.VisibleSymbolAttr;
    attr.Init.Wrap(InitWaitingSymbols);
    attr.Hide = HideUnlessProgressive;
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw::QIM208
