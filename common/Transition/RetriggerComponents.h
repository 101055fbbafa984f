#pragma once

#include "common/Transition/Components.h"

namespace rw {

struct Transition;

// The retrigger pop-ups, each as the components that come before its texts.
struct RetriggerParts {
    Components addSpins, addSpinsWithCap, addOneSpin, limitReached;
};

// Puts the texts after the parts, each at its settings point where the settings give one (the spins added at
// `retriggerFont`; the cap at `retriggerLimitFont`, and the spins left under it at `retriggerCapFont`), and makes the four
// lists the transition's RetriggerComponents: what SetUpRetriggerComponents does with the pop-ups that it chooses.
void SetRetriggerComponents(Transition& transition, RetriggerParts parts);

// Where the pop-ups stand: the top cell of reel 1, the origin before the settings have cells.
PointValues RetriggerAnchor(Game& game);

}  // namespace rw
