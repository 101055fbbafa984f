#pragma once

#include "common/Game.h"

namespace rw {

// Each spin sounds its reels: "ReelSpin", or on a tumbling stage "DropSymbol<n>" for the n-th drop of the spin; the sound
// trails past the spin state unless the layout's "SOUND.SPIN_SOUND" "TRAIL" is "FALSE" or the spin was slammed. Wraps the
// start and end of the main spin state, so that the bonus copy sounds its spins the same way. Also game QIM036's.
void SoundReelsByAct(Game& game);

}  // namespace rw
