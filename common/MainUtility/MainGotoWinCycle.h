#pragma once

#include "core/Functor.h"

namespace rw {

// `GoToWinCycle`, one object for both stages: starts the roll-up of the act's win and adds it to the meters.
struct GoToWinCycle : Functor<GoToWinCycle, void()> {
    using Functor::Functor;
};

}  // namespace rw
