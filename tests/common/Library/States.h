#pragma once

#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// What the states of a test did, in order.
struct Trail {
    std::vector<std::string> lines;
};

inline void Note(Game& game, std::string line) {
    game.Ext<Trail>().lines.push_back(std::move(line));
}

// The name that a test state asks for on its next frame.
struct Plan {
    std::string next = "invalid";
};

inline Ref<State> AskForPlan(State& self) {
    Note(self.game, Cat("body ", self.Name));
    return self.DeriveNextState(self.Ext<Plan>().next);
}

inline void NoteStart(State& self, State* previous) {
    Note(self.game, Cat("start ", self.Name, " after ", previous ? previous->Name : "nothing"));
}

inline void NoteEnd(State& self, State* next) {
    Note(self.game, Cat("end ", self.Name, " before ", next->Name));
}

inline void NoteEvent(Game& game, const EventArgs& event) {
    Note(game, Cat("event ", event.name));
}

// A state of the table whose body asks for its plan, and whose hooks note themselves.
template <class T = State>
T& AddNotingState(Game& game, std::string_view name, StageStates& states) {
    const Ref<T> state = game.Make<T>(name);
    state->exec = AskForPlan;
    state->OnStateStart = NoteStart;
    state->OnStateEnd = NoteEnd;
    states.Add(state);
    return *state;
}

// Another game, for a test that runs a case in each of several.
struct FreshGame : GameTest {
    void TestBody() override {}
};

// A booted common layer whose states note their frames and hooks; the host calls the current main state.
struct StatesTest : GameTest {
    template <class T = State>
    T& AddState(std::string_view name, StageStates& states) {
        return AddNotingState<T>(game, name, states);
    }
    State& AddState(std::string_view name) { return AddState(name, game.MainStates); }

    void Ask(State& state, std::string_view next) { state.Ext<Plan>().next = next; }
    void Start(State& state) { game.CurrentState() = state; }
    // A frame of a sixtieth of a second; gives the name of the state that the host calls next.
    std::string Frame() {
        host::Frame(game);
        testHost.now += 1.0 / 60;
        return game.CurrentState() ? game.CurrentState()->Name : "";
    }
    std::vector<std::string>& Lines() { return game.Ext<Trail>().lines; }
    void Listen(std::string_view event) { game.Event->Register(event, NoteEvent); }
};

}  // namespace rw::test
