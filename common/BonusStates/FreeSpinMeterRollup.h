#pragma once

#include <string>

#include "common/Library/State.h"

namespace rw {

// `freeSpinMeterRollup` of the bonus: the first state after entering the bonus and after each retrigger, which counts the
// free-spin meter up to the spins awarded.
struct FreeSpinMeterRollup : Kind<FreeSpinMeterRollup, State> {
    using Kind::Kind;

    // The meter jumps to its target at once, as with the layout's PRESENTATION.FG_METER_ROLLUP_SNAP, where a layer has it so.
    bool SnapToTarget = false;
    // Seconds the state stays at the least, counted from its start, once the meter has reached its target; 0 for none.
    double MinimumDuration = 0;
    // When the state started.
    double startTime = 0;
    // The sound of one step of the meter.
    HOOK(GetIncrementSound, std::string());
    // The picture under the meter: the stage, and after a retrigger the award that retriggered.
    HOOK(Draw, void());
    // The spins that the meter counts up to: the stage's total spins.
    HOOK(GetMeterTarget, int());
    // Where the meter goes once it has counted a retrigger's spins: back to the win cycle that the retrigger interrupted, or
    // to the idle where the retrigger had no awards to show.
    HOOK(StateAfterRetrigger, std::string());
};

// The bonus was retriggered on its last free spin without a spin added: the act keeps the "Main" that PrepStage gave it,
// and the meter's count must not clear it.
bool EndsAfterRetrigger(Game& game);

}  // namespace rw
