#pragma once

#include "common/Game.h"

namespace rw {

// While the state runs, the smart-reel overlays draw at the symbol animations' depth as it was when the state started.
void DrawOverlaysAtAnimationDepth(State& state);

}  // namespace rw
