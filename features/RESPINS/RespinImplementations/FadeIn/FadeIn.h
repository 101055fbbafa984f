#pragma once

#include "common/RollupPlayer.h"
#include "features/RESPINS/Respins.h"

// Respins by fade-in: the respin frame fades in over the win cycle of the act that awards them, stays while the later acts
// are spun, pulses on a retrigger, and fades out after the last respin. It adds no states.
namespace rw {

// What the implementation adds to the roll-up player.
struct RespinRollup : Extension<RollupPlayer> {
    // The end of every roll-up, slammed or run out ("RollupPlayerSlam"): moves the stage's phase.
    GAME_HOOK(OnSlam, void(const EventArgs& event));
};

// Seconds after the last roll-up's end before the next respin starts.
inline constexpr double RespinSettleSeconds = 1.5;

}  // namespace rw
