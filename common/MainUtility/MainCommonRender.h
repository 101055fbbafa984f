#pragma once

#include "core/Functor.h"

namespace rw {

// The stage's picture around the reels for this frame: the platform's input step, interface and banners. Every state calls it.
struct CommonRender : Functor<CommonRender, void()> {
    using Functor::Functor;
};

// The platform's part of the common render, without the banners: its input step, interface update and interface drawing.
void RenderPlatform(Game& game);
// The banners' part: their update and drawing, unless the screen size is overridden.
void RenderBanners(Game& game);

}  // namespace rw
