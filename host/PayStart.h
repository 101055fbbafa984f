#pragma once

namespace rw::host {

// What a host sends with an award, `award.Ext<PayStart>()`: the reel, from 0, where its pay starts; the last reel for an
// award that pays right to left. An award without it starts at the first reel.
struct PayStart {
    int startingReel = 0;
};

}  // namespace rw::host
