#pragma once

#include <string_view>

#include "common/Game.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {

// Every cell of the board is drawn on this layer.
inline constexpr int BoardLayer = 4;

// A movie on the cell at a set's offsets and scales, rewound whenever it ends when it loops.
void DrawMovieAt(Game& game, std::string_view movie, int reel, int segment, const PickSymbolSet& set, bool loop);

// The board as the family's `Render` lays it out: the pick-count overlay, then cell by cell the revealed cells of earlier
// reels (every cell with isWincycle), the latest pick's reel by latestReel, and the awaiting reel by awaitingReel while no
// reveal holds it.
using CellDrawer = void (*)(Game& game, int reel, int segment);
void DrawBoard(Game& game, bool isWincycle, CellDrawer latestReel, CellDrawer awaitingReel);

// The family's awaiting reel: each cell's intro, then the waiting loop, with the sound phase to match.
void DrawAwaitingReel(Game& game, int reel, int segment);

}  // namespace rw::QIM151
