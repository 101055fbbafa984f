#pragma once

#include "common/Game.h"

namespace rw {

// Puts back the four transitions that stood before the family's own (into the bonus, the math screen, the bonus complete
// screen and the retrigger pop-up), from the copies that the family's transitions module kept.
void RestoreCachedTransitions(Game& game);

}  // namespace rw
