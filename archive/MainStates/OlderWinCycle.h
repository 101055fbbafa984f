#pragma once

#include <string>

#include "common/Library/Events.h"
#include "common/Library/SuperSymbols.h"
#include "common/MainStates/WinCycle.h"

namespace rw {

// What only the older win cycle has: `winCycle.Ext<OlderWinCycle>()`, copied with the state into the bonus.
struct OlderWinCycle : Extension<WinCycle> {
    // The layout says exactly "FALSE" of continuous animation: an award's movies are rewound when the next award shows.
    bool RewindsMovies = false;
    // A win box without a size has been reported.
    bool toldOfNoWinBox = false;
    // The suffix of a super symbol's win-cycle movie.
    std::string SuperSymbolExtension = "WinCycle";

    // Draws a super symbol's win-cycle movie over its visible part; one that has ended is rewound for the next frame.
    HOOK(DrawSuperSymbolMovieAtPosition, void(int reel, int segment, std::string_view movie, SuperSize size));
    // The handler of "CelebrationEnd", called on the main win cycle: the loop sound of a tumbling win starts again.
    GAME_HOOK(HandleCelebrationEnd, void(const EventArgs& event));
};

// The highest win's loop sound stops, where it plays.
void StopLoopSound(WinCycle& self);

// The older drawing's members of the win cycle, which its module installs over the current ones.
void LoadOlderWinCycleDrawing(WinCycle& winCycle);

}  // namespace rw
