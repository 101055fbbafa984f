#pragma once

#include "core/Functor.h"

namespace rw {

// `game.MetaGame`: what the platform's meta-game layer offers the framework. The prototype platform has none.
struct MetaGame : Kind<MetaGame> {
    using Kind::Kind;

    // Around a presentation that counts a win up; family layers give them bodies.
    HOOK(WinCycleStart, void());
    HOOK(WinCycleEnd, void());

    struct TournamentState {
        // The player is in a tournament: amounts show as whole credits.
        bool IsEnabled = false;
    } Tournament;
};

}  // namespace rw
