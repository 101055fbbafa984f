#pragma once

#include "core/Ref.h"

namespace rw {

// `game.Ext<FreeGamesBanner>()`: the free games left, which the phone's render writes every bonus frame and the banner strip
// draws over the bonus banner while above 0. It keeps its last value after the bonus.
struct FreeGamesBanner {
    int FG_BANNER_QTY = 0;
};

}  // namespace rw
