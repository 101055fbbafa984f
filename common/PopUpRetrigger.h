#pragma once

#include "common/TransitionState.h"

namespace rw {

// The retrigger pop-up of the movie and the enduring sound "RetriggerPopUp", or, where the chooser answers 2, the movie
// "RetriggerLimit" with the same sound. It ends, and swaps the stages, when its movie ends.
Ref<BranchState> PopUpOrLimitRetrigger(Transition& transition, const BranchState::Chooser& choose);

}  // namespace rw
