#pragma once

#include "common/MainStates/WinCycle.h"

namespace rw {

// The touch builds' celebration of a win cycle: the stage's own movie, looped, with the shared "Celebration" sound started on
// the state's first celebration frame and again each time the movie starts over.
void CelebrateOnStage(WinCycle& winCycle);

}  // namespace rw
