// A winning super symbol is broken into single symbols only when forced, never merely because part of it lies off the reels.
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

bool OverRideSuperSymboltoSymbol(Game&, int visibleRows, SuperSize) {
    return visibleRows < 1;
}

void Load(Game& game) {
    Supers(game).OverRideSuperSymboltoSymbol = OverRideSuperSymboltoSymbol;
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace
}  // namespace rw
