/*
 * Numbers the cells of independent reels from 1 and zeroes a stop for each.
 */
#include "common/Platform/StopOverlay.h"

#include "common/Library/Stage.h"

namespace rw {

int OverlayCellIndex(std::string_view rowMajor, int reel, int segment, int reelCount, int segmentCount) {
    // With 5 reels of 3 segments, reel 2, segment 3 is cell 2 + 2 * 5 = 12 by rows, otherwise 3 +
    // 1 * 3 = 6.
    return rowMajor == "TRUE" ? reel + (segment - 1) * reelCount : segment + (reel - 1) * segmentCount;
}

void ZeroCellStops(Game& game, StopLists& lists) {
    for (const std::string_view name : IndependentStageNames(game)) {
        List<int>& stops = lists[std::string(name)];
        // Sizes come from the stage in play, whichever stage the list is for.
        const int reels = game.Stage->GetReelCount();
        for (int reel = 1; reel <= reels; ++reel) {
            const int segments = game.Stage->GetSegmentCount(reel);
            for (int segment = 1; segment <= segments; ++segment) stops.Grow(OverlayCellIndex("", reel, segment, reels, segments)) = 0;
        }
    }
}

}  // namespace rw
