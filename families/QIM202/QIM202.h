#pragma once

#include <map>

#include "common/Library/Settings.h"
#include "common/StageUtility.h"

// Family QIM202: five reels of four rows whose mixed-pay awards (type 10) show their symbols with "Mix" variants of their
// movies, in the animate state and in the win cycle.
namespace rw {

// The award type of a mixed pay.
inline constexpr int MIXED_PAY = 10;

// The cells of mixed-pay awards of the stage's act, per reel and segment from 1: `MixMatrixOf(utility)`. Each stage's
// utility has its own; the clearing of the animation marks clears them with it.
struct MixMarks : Extension<StageUtility> {
    std::map<int, std::map<int, bool>> MixMatrix;

    bool Marked(int reel, int segment) const;
};

MixMarks& MixMatrixOf(StageUtility& utility);

// What the win cycle's cell drawing knows of the cell that DrawAward hands it: `winCycle.Ext<MixedCell>()`. The cell's
// movie takes its "Mix" variant while `mixedSymbol` is set.
struct MixedCell {
    bool mixedSymbol = false;
};

// The collection meters' points of the settings record, `settings.Ext<CollectionMeters>()`: data for the game folders, which
// the family itself does not read. The offsets are worked out by each calculation, one per stack from 1.
struct CollectionMeters {
    static constexpr int MAX_STACK_COUNT = 5;
    PanelPoint HP1Meter, HP2Meter, HP1MeterText, HP2MeterText, CollectionMeter;
    Point HP1TotalWin, HP2TotalWin;
    Point FlyupOffset{6, 6}, BurstOffset{20, 20};
    List<Point> HP1CollectionOffsets, HP2CollectionOffsets;
};

}  // namespace rw
