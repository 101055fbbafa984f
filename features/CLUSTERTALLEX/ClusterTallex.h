#pragma once

#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "core/List.h"

// The cluster-pays pack: in a group-pays game an award is a cluster of adjacent cells, which the win cycle outlines with one
// frame of edge pieces, and whose texts count symbol positions rather than lines.
namespace rw {

// The offsets of the ten frame pieces from a cell's top-left point, in design-screen pixels.
struct FrameOffsets {
    Point left, right, topShort, topLeft, topRight, topLong, bottomShort, bottomLeft, bottomRight, bottomLong;
};
// What the pack reads of `Settings2`: `settings.Ext<ClusterSettings>()`, which a game's settings module fills from its layout.
struct ClusterSettings {
    FrameOffsets frameOffset;
};

// What the pack adds to the main win cycle, and so to the bonus copy: the earlier award drawing, and the frame's drawing.
struct ClusterWinCycle : Extension<WinCycle> {
    HOOK(clusterTallex_DrawAward, void(const host::Award& award));
    // Draws the sides of the frame that the flags name at one cell, from 1.
    HOOK(DrawBorder, void(int reel, int segment, bool left, bool right, bool top, bool bottom));
    // Loops the ten frame movies.
    HOOK(CheckForBorderRewind, void());
};

// One piece of the frame at a cell: its movie, its entry of the offsets (and of any per-piece table of the same shape),
// and its horizontal shift in divider widths.
struct FramePiece {
    std::string_view movie;
    Point FrameOffsets::*entry;
    double dividers = 0;
};

// The pieces that a cell's exposed edges take, in drawing order: left, right, then the top and the bottom piece whose
// length reaches over the gap to a neighbour of the same group on either side; with `shortOnly`, the short top and
// bottom pieces whatever the sides.
List<FramePiece> EdgePieces(bool left, bool right, bool top, bool bottom, bool shortOnly = false);
// Whether the award's group holds the cell, both from 1.
bool InGroup(const host::Award& award, int reel, int segment);
// The same as EdgePieces for a cell (both from 1) of the award's group: an edge is exposed where no cell of the group lies beyond it.
List<FramePiece> EdgePiecesOf(const host::Award& award, int reel, int segment);
// Draws the pieces at a cell (from 1) from the shared assets, placed by the settings' frame offsets, on the layer; under
// the win cycle's zoom, outside transitions, they follow the zoomed symbol one layer higher.
void DrawFramePieces(WinCycle& winCycle, int reel, int segment, const List<FramePiece>& pieces, int layer);
// Rewinds each of the ten piece movies that is done, so that the frame loops.
void RewindFramePieces(Game& game);

// Fills the settings' frame offsets from the layout's WINBOX tags (WINBOX.LEFT ... WINBOX.BOTTOM_LONG, keys X_OFF and Y_OFF):
// what a game's settings module calls.
void ReadFrameOffsets(Game& game, Settings& settings);

}  // namespace rw
