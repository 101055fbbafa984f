#pragma once

#include "features/STACKS/Stacks.h"

namespace rw::QIM113 {

// The main animate state's overlay of super stacks as it stood before the game's frame, which the bonus copy keeps.
struct EarlierStackOverlay : Extension<Animate> {
    BodyOf<&SuperStackAnimate::DrawSuperStackOverlay> body;
};

}  // namespace rw::QIM113
