// In a respin the cells of the stack symbol and the wilds keep what they showed, whatever their reels stopped on; and every
// reel remembers the symbols that left its window at the bottom, so that their spin overlays can reach back up into it.
#include "common/Library/VisibleSymbolAttr.h"

#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

void KeepLockedCell(Previous<&VisibleSymbolAttr::UpdateSymbol> previous, VisibleSymbolAttr& self, int reel, int segment) {
    Game& game = self.game;
    if (InRespin(game) && IsLockedCell(game, reel, segment))
        game.Utility().VisibleSymbols[reel][segment] = game.Utility().SymbolAttr()[reel][segment].index;
    previous(self, reel, segment);
}

void PadBelowReels(Previous<&VisibleSymbolAttr::Init> previous, VisibleSymbolAttr& self) {
    previous(self);
    Game& game = self.game;
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const int scope = game.LYT.Int("FEATURE.SPIN_OVERLAY.HEIGHT_SCOPE");
    for (int reel = 1; reel <= visible.size(); ++reel) visible.Below.Grow(reel) = List<int>::Filled(scope, 1);
}

void Load(Game& game) {
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    attributes.UpdateSymbol.Wrap(KeepLockedCell);
    attributes.Init.Wrap(PadBelowReels);
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
