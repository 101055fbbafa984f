// The host reports one symbol for each half column; the window shows four rows, the lower cell of each half being the
// second piece of the tall symbol above it.
#include "common/Library/VisibleSymbolAttr.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int Rows = 4;

void ExpandGrid(Previous<&VisibleSymbolAttr::Init> previous, VisibleSymbolAttr& self) {
    VisibleSymbolGrid& visible = self.game.Utility().VisibleSymbols;
    if (!visible.empty() && visible[1].size() != Rows)
        for (int reel = 1; reel <= visible.size(); ++reel) {
            List<int>& column = visible[reel];
            if (column.size() < 2) Fail("the host reports {} symbols for reel {}, not one for each half", column.size(), reel);
            const int lower = reel % 2 == 1 ? 6 : 7;
            column = List<int>{column[1], lower, column[2], lower};
        }
    previous(self);
}

void Load(Game& game) {
    game.VisibleSymbolAttr->Init.Wrap(ExpandGrid);
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
