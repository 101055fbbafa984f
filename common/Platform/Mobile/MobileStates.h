#pragma once

#include <string_view>

#include "common/Library/State.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {

// The rules of a frame of the phone's idle that takes input, for the name proposed: `idle.Ext<IdleRules>()`. The phone's
// try autoplay, and otherwise the player's input; a layer may order them otherwise.
struct IdleRules : Extension<State> {
    HOOK(Rules, IdleDecision(std::string_view name));
};

// The player's ways out of idle after autoplay, the first that applies: a swipe, the spin press while no autoplay runs, the
// gaffe menu, the paytable request, a bet change and a replay.
IdleDecision IdleInputRules(Game& game, std::string_view name);

}  // namespace rw
