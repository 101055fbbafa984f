#pragma once

#include "common/Game.h"
#include "host/Results.h"

namespace rw {

// The left line of a win for the families that name winning lines together with a scatter award: "InGame.WinLine", or
// "InGame.WinScatterAndLines" when `withScatter`, with WINLINES; else its ways or its capture; else, for a win above 0,
// "InGame.WinScatterNoPayout", said here rather than through the platform's scatter hook. Otherwise the left line stays.
// The center line is cleared in every case.
void SayLinesAndScatter(Game& game, const host::Act& act, bool withScatter);

}  // namespace rw
