#pragma once

#include "common/MainStates/WinCycle.h"

namespace rw {

// The win cycle's start as the framework makes it, less the reset of a zoom left from before: times restarted, animated
// winners hidden, celebration movies rewound, the animation layer swapped, the current award's cells and banner shown and
// the monetary toggle registered. For a layer whose start replaces the framework's and lists these steps.
void StartWinCycle(WinCycle& self);

}  // namespace rw
