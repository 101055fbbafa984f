#pragma once

#include "core/Functor.h"

namespace rw {

// The stage's picture around the reels for this frame: the platform's input step, interface and banners. Every state calls it.
struct CommonRender : Functor<CommonRender, void()> {
    using Functor::Functor;
};

}  // namespace rw
