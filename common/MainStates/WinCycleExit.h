#pragma once

#include <string>

#include "common/MainStates/WinCycle.h"

namespace rw {

// `winCycle.Ext<WinCycleExit>()`, for a base whose win cycle leaves by itself: the state that each frame proposes, asked
// after the celebration and before the player's controls come back. Without it the frame proposes "winCycle", and the
// exit rules of the later layers decide.
struct WinCycleExit : Extension<WinCycle> {
    HOOK(NextState, std::string());
};

}  // namespace rw
