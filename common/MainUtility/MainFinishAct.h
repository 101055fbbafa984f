#pragma once

#include <string>

#include "core/Functor.h"

namespace rw {

// `finishAct` of a stage: ends the presentation of an act and names the next state, "invalid" to stay. The argument says
// whether the player started the step.
struct FinishAct : Functor<FinishAct, std::string(bool userInitiated)> {
    using Functor::Functor;

    // Starts the transition of that name: its state's name, or "invalid" while the host plays a transition of its own.
    HOOK(HandleTransition, std::string(std::string_view transition));
};

}  // namespace rw
