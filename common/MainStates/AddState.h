#pragma once

#include <string_view>

#include "common/Game.h"

namespace rw {

// A new state of the main stage's table, of the kind given, by name; the caller fills in its members.
template <class T = State>
Ref<T> AddMainState(Game& game, std::string_view name) {
    const Ref<T> state = game.Make<T>(name);
    game.MainStates.Add(state);
    return state;
}

}  // namespace rw
