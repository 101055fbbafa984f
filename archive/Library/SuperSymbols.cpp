// The older super-symbol library, enabled by the layout alone: the current library (common/Library/SuperSymbols.h) with the
// older rules. A cell that no super symbol covers counts as wholly visible; a break-up that breaks nothing keeps its saved
// symbols for the revert that pairs with it, and knows no override; the art and its getters follow the settings alone, not
// the host's bridge; with one art per symbol only the "Major" and "Split" statics share it, and no art of a super symbol's
// own size stands in for shared art the stage lacks; the getters' override divider is its width and height; the reels past
// the end of the big-reel text form a group of their own, whatever the text's last reel is; nothing pans
// before a pan offset has first read the pan offsets; and the one row above the window that the older reels keep lies
// directly above it, so that a super symbol whose indicator stands there shows its rows in the window.
#include "common/Library/SuperSymbols.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "core/Module.h"

namespace rw {
namespace {

bool CheckVisiblePortion(Previous<&SuperSymbols::CheckVisiblePortion> previous, Game& game, int reel, int row, const Matrix& matrix,
                         const Matrix* above, double ratio) {
    if (!Supers(game).FindSuperSymbolIndicator(reel, row, matrix, above).reel) return true;
    return previous(game, reel, row, matrix, above, ratio);
}

BrokenSuperSymbols ReplaceSuperSymbols(Game& game, bool) {
    return BreakUpSuperSymbols(game, false, nullptr, false);
}

bool SharesSuperArt(Game& game, int value) {
    Symbol& symbol = *game.Symbol;
    return symbol.Attr(value, "Major") || symbol.Attr(value, "Split");
}

void Load(Game& game) {
    GiveSuperSymbolLibrary(game);
    SuperSymbols& supers = Supers(game);
    supers.BridgeScales = false;
    supers.PerSizeArtWhereSharedLacks = false;
    supers.OverrideDividerSquare = false;
    supers.ShallowAboveMeetsWindow = true;
    supers.PastTheReelTextIsZero = false;
    supers.RealArtSizes = true;
    supers.CheckVisiblePortion.Wrap(CheckVisiblePortion);
    supers.ReplaceSuperSymbols = ReplaceSuperSymbols;
    supers.SharesSuperArt = SharesSuperArt;
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace
}  // namespace rw
