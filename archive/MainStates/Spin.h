#pragma once

#include <optional>

#include "common/Library/State.h"
#include "core/List.h"

namespace rw {

// A cell of a tumble on its way in: pixels still to fall, and the seconds before it moves.
struct FallingCell {
    double howFarAwayItIsNow = 0;
    double delay = 0;
};

// What the older spin state adds: `spin.Ext<OlderSpin>()`, read on the main state for both stages.
struct OlderSpin : Extension<State> {
    // The number of the last "ReSpin<n>" sound of an act after the first; RE_TUMBLE_COUNTER at load.
    int ReSpinSoundIndex = 0;

    // The cells that the act before the current one popped, [reel][segment] from 1, or null for a fresh start: by default the
    // host's record of that act (host::TumbleAct).
    HOOK(PreviousPops, const Grid<bool>*());
    // The cell of the tumbler's records whose fall times a tumble: from the last reel back, the first cell whose delay is not
    // 0 when there are pops, else the last reel's top cell. None while no tumbler keeps records.
    HOOK(TumbleCell, std::optional<FallingCell>(const Grid<bool>* pops));
};

}  // namespace rw
