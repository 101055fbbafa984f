#pragma once

#include "core/Object.h"

namespace rw::QIM125 {

// What "pickLevelUp" adds to the level-up state: all faces of the board are shown, as after the fill-in.
struct PickLevelUpFlags : Extension<Object> {
    bool revealed = false;
};

}  // namespace rw::QIM125
