#pragma once

#include <string_view>

#include "core/Functor.h"

namespace rw {

// `game.Sound`: where in its beat a sound is, so that other sounds can start on the next beat of the underscore.
struct Sound : Kind<Sound> {
    using Kind::Kind;

    // floor(position on the current stage in milliseconds ÷ millisecondsPerBeat) + 1.
    HOOK(GetCurrentBeat, int(std::string_view sound, double millisecondsPerBeat));
    // The scene integer UNDERSCORE_BASE_BPM of "SOUND" in the main stage, UNDERSCORE_BONUS_BPM elsewhere.
    HOOK(GetCurrentUnderscoreBPM, int());
};

}  // namespace rw
