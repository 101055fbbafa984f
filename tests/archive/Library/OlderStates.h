#pragma once

#include <gmock/gmock.h>

#include "tests/archive/ArchiveGame.h"
#include "tests/common/Library/States.h"

namespace rw::test {

// A game of the older base whose states, made by the test, note their frames and hooks; the host calls the current state.
struct OlderStatesTest : testing::Test, ArchiveGame {
    explicit OlderStatesTest(std::vector<Layer> layers = {}) : game(Boot(std::move(layers))) {
        bootPrinted = std::exchange(testHost.printed, {});
    }
    Game& game;
    std::vector<std::string> bootPrinted;

    template <class T = State>
    T& AddState(std::string_view name, StageStates& states) {
        return AddNotingState<T>(game, name, states);
    }
    State& AddState(std::string_view name) { return AddState(name, game.MainStates); }

    void Ask(State& state, std::string_view next) { state.Ext<Plan>().next = next; }
    void Start(State& state) { game.CurrentState() = state; }
    // A frame; gives the name of the state that the host calls next. The clock moves on a tenth of a second.
    std::string Frame() {
        host::Frame(game);
        testHost.now += 0.1;
        return game.CurrentState() ? game.CurrentState()->Name : "";
    }
    std::vector<std::string>& Lines() { return game.Ext<Trail>().lines; }
    void Listen(std::string_view event) { game.Event->Register(event, NoteEvent); }
};

}  // namespace rw::test
