#pragma once

#include <string>
#include <string_view>

#include "core/Functor.h"

namespace rw {

namespace detail {

template <auto Before>
inline std::string runFirstId;

template <auto Before, class F, class... Args>
auto RunFirstBody(F& self, Args... arguments) -> decltype(self.CallFor(self, arguments...)) {
    Before(self, arguments...);
    return self.Parent(runFirstId<Before>).CallFor(self, arguments...);
}

template <auto Before, class F, class... Args>
constexpr auto RunFirstBodyOf(void (*)(F&, Args...)) {
    return &RunFirstBody<Before, F, Args...>;
}

}  // namespace detail

// Puts a layer's step ahead of the functor in a slot: the slot gets a copy under `id` whose body runs `Before` with the
// functor's arguments, then the earlier body, and gives that body's answer. `RunFirst<ClearBonusCount>(main.newBet, id)`.
template <auto Before, class Slot>
void RunFirst(Slot& slot, std::string_view id) {
    detail::runFirstId<Before> = id;
    slot = extendWithId(slot, id);
    slot->exec = detail::RunFirstBodyOf<Before>(Before);
}

}  // namespace rw
