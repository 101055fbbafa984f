// An oversized symbol animates on the oversized animation layer unless a layer is asked for.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM216/QIM216.h"

namespace rw::QIM216 {

// Looks a cell up in the visible grid, where a cell outside it counts as not oversized, and reads
// its symbol's "Oversized" attribute. The Animate wrapper uses the answer to fill in a missing
// depth and passes its other arguments on unchanged.
bool ShowsOversized(Game& game, int reel, int segment) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    return visible.Has(reel) && visible[reel].Has(segment) && game.Symbol->Attr(visible[reel][segment], "Oversized");
}

namespace {

bool Animate(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
             std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
             std::optional<double> y) {
    Game& game = self.game;
    // A caller's depth wins and is tested first, so the grid is read only when none was given.
    if (!depth && ShowsOversized(game, reel, segment)) depth = game.Layer("OversizedSymbolAnimation");
    return previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

void Load(Game& game) {
    game.Symbol->Animate.Wrap(Animate);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM216
