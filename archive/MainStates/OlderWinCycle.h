#pragma once

#include <string>

#include "common/Library/Events.h"
#include "common/MainStates/WinCycle.h"

namespace rw {

// What only the older win cycle has: `winCycle.Ext<OlderWinCycle>()`, copied with the state into the bonus.
struct OlderWinCycle : Extension<WinCycle> {
    // The layout says exactly "FALSE" of continuous animation: an award's movies are rewound when the next award shows.
    bool RewindsMovies = false;
    // A win box without a size has been reported.
    bool toldOfNoWinBox = false;

    // The handler of "CelebrationEnd", called on the main win cycle: the loop sound of a tumbling win starts again.
    GAME_HOOK(HandleCelebrationEnd, void(const EventArgs& event));
};

// The highest win's loop sound stops, where it plays.
void StopLoopSound(WinCycle& self);
// A press in the win cycle of a tumbling act that leads to no other stage explodes its winners instead of finishing the act.
bool TumbleExplodes(WinCycle& self);
// That explosion: a running roll-up is slammed and the highest win's loop sound stops; the state is "explode".
std::string ExplodeTumble(WinCycle& self);

// The box is scaled by its art's size: art of no size (a layout or platform that gives 0) draws no box, and says so once.
bool WinBoxHasSize(WinCycle& self);

// The older drawing's members of the win cycle, which its module installs over the current ones.
void LoadOlderWinCycleDrawing(WinCycle& winCycle);

}  // namespace rw
