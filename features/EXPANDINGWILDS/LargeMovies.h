#pragma once

#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"

// The large-movie modules: where an expansion covered cells, the animate and win-cycle states play one movie over all of
// them, named after the expansion's movie, at the expansion's anchor, in place of a movie in each cell.
namespace rw {

void UseLargeAnimateMovie(Animate& animate);
void UseLargeWinCycleMovie(WinCycle& winCycle);

}  // namespace rw
