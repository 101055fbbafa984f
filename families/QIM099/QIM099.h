#pragma once

#include "common/Library/Settings.h"

namespace rw {

// `Ext<SuperStackScale>()` of the settings: factors of every super stack movie's scale, from the scene
// "SUPERSTACK_ANIM_SCALE".
struct SuperStackScale {
    Point superStackScale{1, 1};
};

}  // namespace rw
