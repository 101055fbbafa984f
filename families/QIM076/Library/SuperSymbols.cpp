// A winning super symbol with a single row on the reels is broken into single symbols, which then play the win overlay from
// its start; every winning super symbol pans but those of symbol 0.
#include "features/SUPERSYMBOLS/SuperSymbols.h"

#include "common/Library/Stage.h"

namespace rw {
namespace {

constexpr int MinimumWholeRows = 2;

bool OverRideSuperSymboltoSymbol(Game& game, int visibleRows, SuperSize) {
    game.Stage->RewindMovie("aWinOverlay");
    return visibleRows < MinimumWholeRows;
}

PanDecision ShouldSymbolPan(Game& game, int reel, int row, SuperSize size, ArtCells, double distance) {
    SuperSymbols& supers = Supers(game);
    const int symbol = supers.GetSuperSymbol(reel, row).symbol;
    if (symbol == 0 || !supers.CheckAnimateMatrix(reel, row, size)) return {0, symbol};
    return {distance, symbol};
}

void Load(Game& game) {
    SuperSymbols& supers = Supers(game);
    supers.OverRideSuperSymboltoSymbol = OverRideSuperSymboltoSymbol;
    supers.ShouldSymbolPan = ShouldSymbolPan;
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace
}  // namespace rw
