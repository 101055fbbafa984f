// The win cycle outlines the cells of the award it shows with one frame: every cell edge that does not face another cell of
// the award gets a piece, so a cluster of any shape, holes included, is closed.
#include <algorithm>
#include <array>

#include "common/Library/Stage.h"
#include "features/CLUSTERTALLEX/ClusterTallex.h"

namespace rw {

namespace {

// The pieces in their rewind order; a piece drawn at several cells is one movie and loops in step.
constexpr std::array<std::string_view, 10> Pieces{"LeftFrame",       "RightFrame",     "TopFrameShort",    "TopFrameRight",
                                                  "TopFrameLeft",    "TopFrameLong",   "BottomFrameShort", "BottomFrameRight",
                                                  "BottomFrameLeft", "BottomFrameLong"};

// The top or bottom piece of a cell whose left and right edges are as the flags say.
FramePiece Across(bool top, bool left, bool right) {
    if (left && right)
        return top ? FramePiece{"TopFrameShort", &FrameOffsets::topShort} : FramePiece{"BottomFrameShort", &FrameOffsets::bottomShort};
    if (left)
        return top ? FramePiece{"TopFrameRight", &FrameOffsets::topRight, 2}
                   : FramePiece{"BottomFrameRight", &FrameOffsets::bottomRight, 2};
    if (right)
        return top ? FramePiece{"TopFrameLeft", &FrameOffsets::topLeft, -1} : FramePiece{"BottomFrameLeft", &FrameOffsets::bottomLeft, -1};
    return top ? FramePiece{"TopFrameLong", &FrameOffsets::topLong, -1} : FramePiece{"BottomFrameLong", &FrameOffsets::bottomLong, -1};
}

}  // namespace

List<FramePiece> EdgePieces(bool left, bool right, bool top, bool bottom, bool shortOnly) {
    List<FramePiece> pieces;
    if (left) pieces.push_back({"LeftFrame", &FrameOffsets::left});
    if (right) pieces.push_back({"RightFrame", &FrameOffsets::right});
    if (top) pieces.push_back(Across(true, left || shortOnly, right || shortOnly));
    if (bottom) pieces.push_back(Across(false, left || shortOnly, right || shortOnly));
    return pieces;
}

bool InGroup(const host::Award& award, int reel, int segment) {
    return std::any_of(award.involved.begin(), award.involved.end(),
                       [&](const host::Cell& cell) { return cell.reel + 1 == reel && cell.segment + 1 == segment; });
}

List<FramePiece> EdgePiecesOf(const host::Award& award, int reel, int segment) {
    return EdgePieces(!InGroup(award, reel - 1, segment), !InGroup(award, reel + 1, segment), !InGroup(award, reel, segment - 1),
                      !InGroup(award, reel, segment + 1));
}

void DrawFramePieces(WinCycle& winCycle, int reel, int segment, const List<FramePiece>& pieces, int layer) {
    Game& game = winCycle.game;
    Settings& settings = ActiveSettings(game);
    const FrameOffsets& offsets = settings.Ext<ClusterSettings>().frameOffset;
    // The frame follows a zoomed symbol and lies above it; during a transition it is drawn unzoomed.
    Point added, scale{1, 1};
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && !game.TransitionPlaying) {
        scale = winCycle.GetScale(std::nullopt);
        added = winCycle.GetOffset(reel, segment, scale.x, scale.y, std::nullopt);
        ++layer;
    }
    const CellPoint& cell = settings.Cell(reel, segment);
    for (const FramePiece& piece : pieces) {
        const Point& offset = offsets.*piece.entry;
        game.Slot->DrawMovie(piece.movie, cell.x + offset.x + piece.dividers * settings.dividerWidth + added.x, cell.y + offset.y + added.y,
                             layer, settings.horizontalAnimationScale * scale.x, settings.verticalAnimationScale * scale.y, {}, nullptr);
    }
}

void RewindFramePieces(Game& game) {
    SlotObject& slot = *game.Slot;
    for (const std::string_view movie : Pieces)
        if (slot.MovieIsDone(movie)) slot.RewindMovie(movie);
}

namespace {

using Award = host::Award;

void DrawAward(WinCycle& self, const Award& award) {
    ClusterWinCycle& cluster = self.Ext<ClusterWinCycle>();
    cluster.clusterTallex_DrawAward(award);
    for (const host::Cell& cell : award.involved) {
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        cluster.DrawBorder(reel, segment, !InGroup(award, reel - 1, segment), !InGroup(award, reel + 1, segment),
                           !InGroup(award, reel, segment - 1), !InGroup(award, reel, segment + 1));
    }
    cluster.CheckForBorderRewind();
}

void DrawBorder(WinCycle& self, int reel, int segment, bool left, bool right, bool top, bool bottom) {
    DrawFramePieces(self, reel, segment, EdgePieces(left, right, top, bottom), self.game.Layer("SymbolAnimation"));
}

void CheckForBorderRewind(WinCycle& self) {
    RewindFramePieces(self.game);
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
