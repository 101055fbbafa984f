#pragma once

#include <optional>

#include "core/List.h"
#include "core/Money.h"

// What a host adds to the acts and awards of stages that tumble or spin independent reels. Both generations of the framework
// read these records (the older one has the mechanisms built in), so they belong to the host's interface, not to a pack.
namespace rw::host {

// `act.Ext<TumbleAct>()` on a tumbling stage.
struct TumbleAct {
    // [reel][segment] from 1: the cells that pop after this act. Every reel has its row.
    std::optional<Grid<bool>> pops;
    // [reel][segment] from 1, with "MysteryTallex": the credits, in cents, that each exploding cell reveals; 0 reveals nothing.
    std::optional<Grid<Money>> RevealMatrix;
};

// `act.Ext<IndependentAct>()` on a stage whose math flags hold "Independent".
struct IndependentAct {
    // [display reel][segment]: the strip position, from 0, that each cell lands on.
    std::optional<Grid<int>> independentStops;
    // [display reel][segment]: what each cell showed before the replayed spin.
    std::optional<Grid<int>> prevStops;
};

// `award.Ext<IndependentAward>()`. Set when its cells are (independent reel - 1, segment within it - 1).
struct IndependentAward {
    bool ChangeToDisp = false;
};

}  // namespace rw::host
