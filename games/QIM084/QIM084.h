#pragma once

#include "common/MainUtility/MainParseAwards.h"

// Game QIM084: the host counts each reel's rows from the top of the strip, and the game shows them upside down, so that its
// cascades rise. The pops of an act and the winning cells of its awards are turned to the screen's order before use.
namespace rw {

// Whether the first reel tumbles upwards: the host's pops and award cells are then turned on every reel.
bool ReelOneTumblesUp(Game& game);

// What the game adds to the award parse.
struct UpwardAwards : Extension<ParseAwards> {
    // Turns each award's cells about the middle row of its reel, in place.
    HOOK(FlipWinningSegments, void(ParseAwards::Awards& awards));
};

}  // namespace rw
