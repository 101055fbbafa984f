#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "common/Game.h"

namespace rw {

// A new state of the main stage's table, of the kind given, by name; the caller fills in its members.
template <class T = State>
Ref<T> AddMainState(Game& game, std::string_view name) {
    const Ref<T> state = game.Make<T>(name);
    game.MainStates.Add(state);
    return state;
}

// The same, with its frame and start bodies, and its end body where it has one.
template <class T = State, class Exec, class Start, class End = std::nullptr_t>
Ref<T> AddMainState(Game& game, std::string_view name, Exec exec, Start start, End end = nullptr) {
    const Ref<T> state = AddMainState<T>(game, name);
    state->exec = exec;
    state->OnStateStart = start;
    if constexpr (!std::is_null_pointer_v<End>) state->OnStateEnd = end;
    return state;
}

}  // namespace rw
