#pragma once

#include "common/MainStates/WinCycle.h"

namespace rw {

// `winCycle.Ext<PlainBonusArt>()`, for a layer whose win cycle shows the stage's bonus symbol in its plain art at times: while
// `Shows` says so, the body of GetMovieForPosition gives a bonus cell the symbol's "NoText" movie where the symbol assets
// have it.
struct PlainBonusArt : Extension<WinCycle> {
    HOOK(Shows, bool());
};

}  // namespace rw
