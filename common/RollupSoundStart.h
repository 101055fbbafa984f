#pragma once

#include <string_view>

#include "common/RollupPlayer.h"

namespace rw {

// Whether a starting roll-up loops its sound, for the layout's roll-up type and the stage's SYNC.
using RollupLoopRule = bool (*)(RollupPlayer& player, std::string_view type, bool sync);

// The framework's HandleSoundsOnStart with the loop rule given: the underscore ducked (or silenced for a celebration, whose
// loop waits for the beat where the layout maps celebrations to it), the roll-up sound started at once or on the next beat,
// then moved to the underscore's place. Its own rule loops a synchronised count-up that is no celebration and a "QEP"
// celebration; a game whose roll-ups loop more often passes its own.
void StartRollupSounds(RollupPlayer& player, RollupLoopRule loops);

}  // namespace rw
