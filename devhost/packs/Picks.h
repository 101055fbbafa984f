#pragma once

#include "devhost/Pack.h"
#include "host/Results.h"

namespace rw::dev {

// Makes the act a pick act of the pick bonus: the options and picks of every tier that GAME_FEATURE.PICK_BONUS counts,
// dealt where the act has no options yet (by the spin's pack options `credits`, `multipliers` and `multiplier_chance`), and
// the award that carries the picked list, whose win the act and the spin take.
void AddPickAward(PackSpin& spin, host::Act& act, host::Award award);

}  // namespace rw::dev
