#pragma once

#include "core/Functor.h"

namespace rw {

// The resting symbols of the current stage for this frame.
struct DrawSymbols : Functor<DrawSymbols, void()> {
    using Functor::Functor;
};

}  // namespace rw
