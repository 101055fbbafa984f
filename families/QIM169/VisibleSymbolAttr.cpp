// Resting bonus symbols take their reel's look whenever the attributes are built, and every bonus cell's entry follows.
#include "common/Library/VisibleSymbolAttr.h"

#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM169/QIM169.h"

namespace rw {
namespace {

void ApplyBonusLooks(Previous<&VisibleSymbolAttr::Init> previous, VisibleSymbolAttr& self) {
    previous(self);
    Game& game = self.game;
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            int& symbol = visible[reel][segment];
            if (!game.Symbol->Attr(symbol, "Bonus")) continue;
            symbol = BonusLook(game, reel, symbol);
            self.UpdateSymbol(reel, segment);
        }
}

void Load(Game& game) {
    game.VisibleSymbolAttr->Init.Wrap(ApplyBonusLooks);
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
