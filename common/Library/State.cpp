#include "common/Library/State.h"

#include "common/Game.h"

namespace rw {

State::State(Game& game, std::string_view name) : Kind(game), Name(name) {}

Ref<State> State::operator()() {
    return game.SlotState->Step(*this, *this);
}

Ref<State> State::CallFor(State& copy) {
    return game.SlotState->Step(*this, copy);
}

}  // namespace rw
