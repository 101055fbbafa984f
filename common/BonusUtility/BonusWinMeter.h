#pragma once

#include "common/StageUtility.h"

namespace rw {

// The bonus utility's: its win meter started from the main one's whatever the layout's roll-ups, as some families have it,
// so that what the free games won leaves the carried win out.
struct CarriedWinMeter : Extension<StageUtility> {
    bool carried = false;
};

}  // namespace rw
