#pragma once

namespace rw::host {

// What a host sends with a ways award, `award.Ext<WaysSpan>()`: how many reels, from the first, it counts across. Other
// awards have none.
struct WaysSpan {
    int reelCount = 0;
};

}  // namespace rw::host
