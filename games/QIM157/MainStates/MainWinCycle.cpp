// Each cell of a super symbol is boxed as its symbol, and a wild super symbol in an award of a "Major" symbol as a split. The
// triple box is never asked for: the win cycle's triple flag is not passed on.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

void BoxAsTheSuperSymbol(Previous<&WinCycle::DrawWinIndicator> previous, WinCycle& self, std::optional<int> symbol, int reel, int segment,
                         const host::Tint& color, bool split, bool) {
    if (!symbol) return;
    const SuperWinBox box = SuperWinBoxOf(self.game, *symbol, reel, segment, split);
    previous(self, box.symbol, reel, segment, color, box.split, false);
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawWinIndicator.Wrap(BoxAsTheSuperSymbol);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
