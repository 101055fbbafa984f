// Every super symbol but those of symbol 0 pans: symbol 1, which the pack keeps still, pans here too.
#include "features/SUPERSYMBOLS/SuperSymbols.h"

#include "common/Game.h"

namespace rw {
namespace {

bool OnlySymbolZeroStays(Game&, int symbol) {
    return symbol == 0;
}

void Load(Game& game) {
    Supers(game).SuperSymbolPanningOuts = OnlySymbolZeroStays;
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace
}  // namespace rw
