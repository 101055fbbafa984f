#pragma once

#include <string_view>

#include "common/Library/State.h"
#include "host/Screen.h"

namespace rw {

// `lowCredits` of the main states, which the bonus uses too: after a refused bet, offers the coin store or a bet that the
// credits cover. Its buttons are `buyButton` and `playButton` of the platform settings.
struct LowCredits : Kind<LowCredits, State> {
    using Kind::Kind;

    // Tells the host's analytics which button the player chose ("buy_clicked", "play_clicked").
    HOOK(LogChoice, void(std::string_view event));
    // How the pop-up's texts are aligned at their fonts' places: centred vertically.
    host::Align textAlignment = host::Align::VCenter;
};

}  // namespace rw
