#pragma once

#include <optional>
#include <string>

#include "core/Maybe.h"

namespace rw {

// What the game keeps of the host's answers to its stage swaps (`game.Ext<HostSwap>()`), so that a host that answers none is
// told what to do rather than left with a game in no state.
struct HostSwap {
    // PrepStage calls so far: a swap is answered when the count moves while the host's SwapStages runs.
    int prepared = 0;
    // The stage that the game asked to leave, while the host has left that swap unanswered.
    Maybe<std::string> unanswered;
};

}  // namespace rw
