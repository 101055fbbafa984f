#pragma once

#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw::QIM175 {

// What the game adds to the standard spinner, in its `Ext<Anticipation>()`: the two levels of the current anticipation run.
struct Anticipation {
    // The first level's sound of the run has played.
    bool AnticipationTriggered = false;
    // The latest trigger found the bonus threshold met on the landed reels.
    bool BonusTriggered = false;
    // The reel a trigger slowed; a slam puts it back to the spin speed, and it must still cancel the run when it lands.
    int AnticipatingReel = 0;
    // A slam that only marks the main spin as slammed, for the spin sound; it slams no reel.
    Owned<SpinnerStep> UpdateSlam;

    // At least twelve bonus symbols show on reels 1 to `reel`.
    static bool isBonusTriggered(Game& game, int reel);
};

}  // namespace rw::QIM175
