#pragma once

#include "common/Library/State.h"

namespace rw {

// What the family adds to the main win cycle: `winCycle.Ext<QIM069WinCycle>()`.
struct QIM069WinCycle : Extension<State> {
    // The retrigger pop-up of a respin that awards more, and the addition of those respins to the meter.
    HOOK(DrawRespinRetriggerPopup, void());
};

// The main stage's roll-up follows the respin underscore's beat, or the common underscore again: its SYNC, the beat
// mapping and the underscore that it follows.
void FollowRespinBeat(Game& game, bool follow);

}  // namespace rw
