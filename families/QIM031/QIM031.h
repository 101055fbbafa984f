#pragma once

#include <optional>

#include "common/Library/Settings.h"
#include "core/Maybe.h"

namespace rw {

// The family's differences from the five-by-four template, which a game of the same panel and scatter values shares.
void ApplyQIM031Settings(Game& game, Settings& settings);

// What the family adds to `MainUtility`: until when, in process-clock seconds, the pop-up of the scatter feature switched
// on or off shows; 0 when none does. The later switch's pop-up replaces the earlier one.
struct ScatterPopUps {
    double scatterOn = 0, scatterOff = 0;
};

// What the family adds to each stage record: the bet level that the bet-level handler saw last; none before its first call.
struct SeenBetLevel {
    Maybe<int> betLevel;
};

}  // namespace rw
