#pragma once

#include "common/Library/State.h"

namespace rw {

// `lowCredits` of the main states, which the bonus uses too: after a refused bet, offers the coin store or a bet that the
// credits cover. Its buttons are `buyButton` and `playButton` of the platform settings.
struct LowCredits : Kind<LowCredits, State> {
    using Kind::Kind;
};

}  // namespace rw
