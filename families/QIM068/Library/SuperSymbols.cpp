// The first two symbols never pan; a winning super symbol with a single row on the reels is broken into single symbols.
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

bool SuperSymbolPanningOuts(Game&, int symbol) {
    return symbol == 0 || symbol == 1;
}

bool OverRideSuperSymboltoSymbol(Game&, int visibleRows, SuperSize) {
    return visibleRows < 2;
}

void Load(Game& game) {
    SuperSymbols& supers = Supers(game);
    supers.SuperSymbolPanningOuts = SuperSymbolPanningOuts;
    supers.OverRideSuperSymboltoSymbol = OverRideSuperSymboltoSymbol;
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace
}  // namespace rw
