#pragma once

#include "common/Game.h"

// The five-by-three template as QIM029 and QIM013 have it: a bonus stage of its own bezel and reel position, looping symbol
// movies, the meters lower, and the points of the intro, the total and the retrigger pop-ups that travel to the host.
namespace rw {

// States the differences and wraps the record's calculation as it stands: each calculation first takes the reel position
// of the stage computed, and the platform's reel area then follows it.
void LoadStageReelSettings(Game& game);

}  // namespace rw
