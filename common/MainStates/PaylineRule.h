#pragma once

#include "common/MainStates/WinCycle.h"

namespace rw {

// Whether a win cycle's DrawAward draws the award's paylines and the background overlays under its cells. Without it, the
// layout's switch or a real-money build decides; a layer that decides otherwise gives `winCycle.Ext<PaylineRule>()`.
struct PaylineRule : Extension<WinCycle> {
    HOOK(ShouldDrawPaylines, bool());
};

}  // namespace rw
