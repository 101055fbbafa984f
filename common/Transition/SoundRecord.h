#pragma once

#include "common/Transition/Components.h"

namespace rw {

struct Transition;

// The record of the framework's sound components: the asset, the loop flag and the delay (0 when absent), with the
// framework's reset, which forgets the last play. A layer that defines its own sound constructors starts from it and gives
// it its presentation, its end test and its end.
Ref<SoundComponent> MakeSoundRecord(Transition& transition, Word asset, Flag loop, Number delay);

// The framework's end test of a sound: true once the sound's duration has passed since it started.
bool SoundLengthHasPassed(SoundComponent& sound);

}  // namespace rw
