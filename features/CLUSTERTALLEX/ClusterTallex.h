#pragma once

#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"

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

// Fills the settings' frame offsets from the layout's WINBOX tags (WINBOX.LEFT ... WINBOX.BOTTOM_LONG, keys X_OFF and Y_OFF):
// what a game's settings module calls.
void ReadFrameOffsets(Game& game, Settings& settings);

}  // namespace rw
