#pragma once

#include "common/MainStates/WinCycle.h"

// Family QIM190: tumbling reels whose bonus-stop sounds are heard from the middle reel outwards, and a win presentation
// that covers every non-winning cell with a dimmed copy of its own symbol.
namespace rw {

// What the family adds to the main win cycle, for the games built on it.
struct QIM190WinCycle : Extension<WinCycle> {
    // The "DimLoop" sprite over a cell that keeps animating outside the award on show, both from 1.
    HOOK(DimWinningSymbol, void(int reel, int segment));
};

// The "Dim" sprite of a still cell, one depth above the resting symbols, both from 1.
void DimStillCell(Game& game, int reel, int segment);

}  // namespace rw
