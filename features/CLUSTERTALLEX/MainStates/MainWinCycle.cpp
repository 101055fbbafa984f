// The win cycle outlines the cells of the award it shows with one frame: every cell edge that does not face another cell of
// the award gets a piece, so a cluster of any shape, holes included, is closed.
#include <algorithm>
#include <array>

#include "common/Library/Stage.h"
#include "features/CLUSTERTALLEX/ClusterTallex.h"

namespace rw {
namespace {

using Award = host::Award;

// The pieces in their rewind order; a piece drawn at several cells is one movie and loops in step.
constexpr std::array<std::string_view, 10> Pieces{"LeftFrame",       "RightFrame",     "TopFrameShort",    "TopFrameRight",
                                                  "TopFrameLeft",    "TopFrameLong",   "BottomFrameShort", "BottomFrameRight",
                                                  "BottomFrameLeft", "BottomFrameLong"};

void DrawAward(WinCycle& self, const Award& award) {
    ClusterWinCycle& cluster = self.Ext<ClusterWinCycle>();
    cluster.clusterTallex_DrawAward(award);
    const auto has = [&](int reel, int segment) {
        return std::any_of(award.involved.begin(), award.involved.end(),
                           [&](const host::Cell& cell) { return cell.reel + 1 == reel && cell.segment + 1 == segment; });
    };
    for (const host::Cell& cell : award.involved) {
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        cluster.DrawBorder(reel, segment, !has(reel - 1, segment), !has(reel + 1, segment), !has(reel, segment - 1),
                           !has(reel, segment + 1));
    }
    cluster.CheckForBorderRewind();
}

// The top or bottom piece: its movie, its offset, and its shift by the dividers.
struct Piece {
    std::string_view movie;
    Point offset;
    double dividers = 0;
};

Piece Across(bool top, bool left, bool right, const FrameOffsets& offsets) {
    if (left && right) return top ? Piece{"TopFrameShort", offsets.topShort} : Piece{"BottomFrameShort", offsets.bottomShort};
    if (left) return top ? Piece{"TopFrameRight", offsets.topRight, 2} : Piece{"BottomFrameRight", offsets.bottomRight, 2};
    if (right) return top ? Piece{"TopFrameLeft", offsets.topLeft, -1} : Piece{"BottomFrameLeft", offsets.bottomLeft, -1};
    return top ? Piece{"TopFrameLong", offsets.topLong, -1} : Piece{"BottomFrameLong", offsets.bottomLong, -1};
}

void DrawBorder(WinCycle& self, int reel, int segment, bool left, bool right, bool top, bool bottom) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    const FrameOffsets& offsets = settings.Ext<ClusterSettings>().frameOffset;
    // The frame follows a zoomed symbol and lies above it; during a transition it is drawn unzoomed.
    Point added, scale{1, 1};
    int layer = game.Layer("SymbolAnimation");
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && !game.TransitionPlaying) {
        scale = self.GetScale(std::nullopt);
        added = self.GetOffset(reel, segment, scale.x, scale.y);
        ++layer;
    }
    const CellPoint& cell = settings.Cell(reel, segment);
    const auto draw = [&](const Piece& piece) {
        game.Slot->DrawMovie(piece.movie, cell.x + piece.offset.x + piece.dividers * settings.dividerWidth + added.x,
                             cell.y + piece.offset.y + added.y, layer, settings.horizontalAnimationScale * scale.x,
                             settings.verticalAnimationScale * scale.y, {}, nullptr);
    };
    if (left) draw({"LeftFrame", offsets.left});
    if (right) draw({"RightFrame", offsets.right});
    if (top) draw(Across(true, left, right, offsets));
    if (bottom) draw(Across(false, left, right, offsets));
}

void CheckForBorderRewind(WinCycle& self) {
    SlotObject& slot = *self.game.Slot;
    for (const std::string_view movie : Pieces)
        if (slot.MovieIsDone(movie)) slot.RewindMovie(movie);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    ClusterWinCycle& cluster = winCycle.Ext<ClusterWinCycle>();
    cluster.clusterTallex_DrawAward = winCycle.DrawAward.Get();
    cluster.DrawBorder = DrawBorder;
    cluster.CheckForBorderRewind = CheckForBorderRewind;
    winCycle.DrawAward = DrawAward;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
