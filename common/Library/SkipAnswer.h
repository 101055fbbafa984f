#pragma once

#include <string_view>

#include "common/Library/State.h"

namespace rw {

// How the state machine answers for a state that "SkipThisSpin" skipped: `game.SlotState->Ext<SkipAnswer>()`.
struct SkipAnswer : Extension<StateMachine> {
    // The state for the name that the skip's new bet gave. Without a body, the skipped state's own DeriveNextState, with its
    // exits.
    HOOK(Resolve, Ref<State>(State& skipped, std::string_view name));
};

}  // namespace rw
