// In a respin the cells of the stack symbol and the wilds keep what they showed, whatever their reels stopped on; and every
// reel remembers the symbols that left its window at the bottom, so that their spin overlays can reach back up into it.
#include "common/Library/VisibleSymbolAttr.h"

#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

void UpdateSymbol(VisibleSymbolAttr& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    SymbolCell& cell = utility.SymbolAttr().Grow(reel).Grow(segment);
    if (InRespin(game) && IsLockedCell(game, reel, segment))
        utility.VisibleSymbols[reel][segment] = cell.index;
    else
        cell.index = utility.VisibleSymbols[reel][segment];
    cell.name = game.Stage->GetSymbolName(cell.index);
    cell.show = true;
    cell.win = cell.animatedWin = false;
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
    attributes.UpdateSymbol = UpdateSymbol;
    attributes.Init.Wrap(PadBelowReels);
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
