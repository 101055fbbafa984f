#pragma once

namespace rw {

struct WinCycle;

// The win cycle's tile (its TileOverlayAsset) behind a winning cell, at the symbol scales on the symbol-animation layer,
// where the stage has it; whether it has.
bool DrawTileOverlay(WinCycle& self, int reel, int segment);

}  // namespace rw
