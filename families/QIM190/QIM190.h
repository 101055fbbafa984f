#pragma once

#include <initializer_list>
#include <string_view>

#include "common/MainStates/WinCycle.h"

// Family QIM190: tumbling reels whose bonus-stop sounds are heard from the middle reel outwards, and a win presentation
// that covers every non-winning cell with a dimmed copy of its own symbol.
namespace rw {

struct Surface;
struct TumbleReel;

// What the family adds to the main win cycle, for the games built on it.
struct QIM190WinCycle : Extension<WinCycle> {
    // The "DimLoop" sprite over a cell that keeps animating outside the award on show, both from 1.
    HOOK(DimWinningSymbol, void(int reel, int segment));
};

// The "Dim" sprite of a still cell, one depth above the resting symbols, both from 1.
void DimStillCell(Game& game, int reel, int segment);
// The "DimLoop" sprite of the cell's symbol (both from 1) on the animation layer at the symbol scale, moved up and left by
// half a cell for a symbol with one of the `centred` attributes, whose art is centred on the cell's corner.
void DrawDimLoop(Game& game, int reel, int segment, std::initializer_list<std::string_view> centred);
// The family's landing of a symbol in a tumbling reel: the bonus-stop sound once the reel's turn has come, from the middle
// reel outwards, else the reel's panned stop sound on the given assets; then "TumbleDone".
void LandFromTheMiddle(TumbleReel& reel, int segment, Surface& sounds);

}  // namespace rw
