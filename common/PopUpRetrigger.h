#pragma once

#include <optional>
#include <string>

#include "common/TransitionState.h"
#include "core/Maybe.h"

namespace rw {

// The pop-up's movies and its one enduring sound.
struct RetriggerPopUpAssets {
    std::string popUp = "RetriggerPopUp", limit = "RetriggerLimit", sound = "RetriggerPopUp";
    // The stages swap this many seconds in; none swaps them as the movie ends.
    Maybe<double> swapAfter;
};

// The retrigger pop-up of the movie and the enduring sound, or, where the chooser answers 2, the limit's movie with the same
// sound. It ends when its movie ends.
Ref<BranchState> PopUpOrLimitRetrigger(Transition& transition, const BranchState::Chooser& choose, const RetriggerPopUpAssets& assets = {});

}  // namespace rw
