#pragma once

#include "common/Library/State.h"

namespace rw {

// Gives a spin state RAZ's slam test: the spin press alone, and in a tumbling stage only where TUMBLER.CAN_SLAM allows it.
// A tap elsewhere and the automated run's slam do not slam the reels.
void SlamOnSpinPressOnly(const Ref<State>& spin);

}  // namespace rw
