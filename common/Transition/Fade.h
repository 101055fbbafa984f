#pragma once

#include "common/TransitionState.h"

namespace rw {

// The opacity at t of a fade in from inStart to inDone and out from outStart to outDone: 0 outside, 1 between, in [0, 1]. A
// fade of no length is a step.
double FadeAlpha(const TextFade& fade, double t);

}  // namespace rw
