#pragma once

#include "common/TransitionState.h"

namespace rw {

// One frame of a transition state: the stage and the state beneath drawn, the components presented, then, `withUpdate`,
// its OnStateUpdate; the swap and the done condition tested; the next state. The framework's states run it with the
// update; a base whose transitions have no per-frame hook runs it without.
Ref<State> TransitionFrame(TransitionState& self, bool withUpdate);

}  // namespace rw
