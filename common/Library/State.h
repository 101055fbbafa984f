#pragma once

#include <memory>
#include <string>

#include "core/Functor.h"
#include "core/List.h"
#include "core/Routine.h"

namespace rw {

struct InsertedState;

// A named step of the game flow, called once a frame while it is current. A change of state is a change of Name.
// Make one with `game.Make<T>("name")`; it starts with the game's plain DeriveNextState.
struct State : Kind<State> {
    State(Game& game, std::string_view name);

    // One frame; gives the state of the next.
    Ref<State> operator()();
    // One frame of this state's body on behalf of a copy of it: `self.Parent("id").CallFor(self)`. Called from the copy's body,
    // it finds the copy current, so no hooks run; the per-frame services run once more.
    Ref<State> CallFor(State& copy);

    // The body. It ends with `return self.DeriveNextState(name)`, where "invalid" means stay.
    HOOK(exec, Ref<State>());
    HOOK(DeriveNextState, Ref<State>(std::string_view name));
    HOOK(OnStateStart, void(State* previous));
    HOOK(OnStateEnd, void(State* next));
    // Keeps this state's picture up beneath a transition.
    HOOK(TransitionCallback, void());
    HOOK(PrepareRendering, void());

    std::string Name;
    // The state that this one interrupted and will return to.
    Ref<State> SuspendedState;

    // The states inserted after and before this one, and the next of each to try.
    List<std::string> ShadowStates;
    int ShadowIter = 1;
    List<std::string> PreShadowStates;
    int PreShadowIter = 1;
    // Of an inserted state: the one that it follows.
    std::string parentState;
    bool isShadowState = false;
    // While set, the state cannot be left.
    bool WaitForShadowState = false;
};

// Whether there is a state, and it has this name: `IsNamed(previous, "levelUp")`.
inline bool IsNamed(const State* state, std::string_view name) {
    return state && state->Name == name;
}

// A copy of a state under another name, whose `Parent()` is the original.
template <class Slot>
RefTo<Slot> extend(std::string_view name, const Slot& parent) {
    RefTo<Slot> copy = extend(parent);
    copy->Name = name;
    return copy;
}

// The same, whose `Parent(id)` is the original for this copy and every later copy of it.
template <class Slot>
RefTo<Slot> extendWithId(std::string_view name, const Slot& parent, std::string_view id) {
    RefTo<Slot> copy = extendWithId(parent, id);
    copy->Name = name;
    return copy;
}

// `game.SlotState`: runs the states of both stages.
struct StateMachine : Kind<StateMachine> {
    using Kind::Kind;
    using Resolution = BodyOf<&State::DeriveNextState>;

    // One frame: the change of state, if any, the body of `called` run for `running`, and the per-frame services.
    HOOK(Step, Ref<State>(State& called, State& running));
    // The change from `lastState` to `running`: the last state's end, its routines dropped, the end and start events and
    // `running`'s start. Step runs it on a change of name; a state entered again in its own place runs it itself.
    HOOK(ChangeState, void(State& called, State& running));

    // The plain resolution, which new states start with and overrides end with: `game.SlotState->DeriveNextState(self, name)`.
    Resolution DeriveNextState;
    // Stored as DeriveNextState, it makes the next such call leave the bonus, and puts the plain one back.
    Resolution SkipBonus;
    // The plain resolution as the state machine's module installed it: what SkipBonus puts back.
    Resolution plain;

    // The stage's own state of that name, else the transition state, else the main stage's; null when none is.
    Ref<State> Lookup(std::string_view stage, std::string_view name);
    // The body of `called`, run for `running`, then the routines beside `called`: while one of them was unfinished, `running`
    // stays current whatever the body answered. Routines that the body itself attaches start on the next frame.
    Ref<State> RunBody(State& called, State& running);

    // The first state inserted after `state` that admits `name`, tried from its ShadowIter on; null when none does.
    InsertedState* GetAfterState(State& state, std::string_view stage, std::string_view name);
    // The first uncompleted state inserted before the stage's state `name` that admits entry; null when none does.
    InsertedState* GetBeforeState(std::string_view stage, std::string_view name);

    // The state that ran last, in either stage.
    Ref<State> lastState;

    struct Thread {
        Ref<State> state;
        std::shared_ptr<Routine> routine;
    };
    // The routines beside the current state, in the order they were attached. They end when their state is left.
    List<Thread> threadbundle;
    bool HasRoutines(const State& state) const;
    void DropRoutines(const State& state);
};

// Resumes a routine once a frame after the current state's body, and keeps that state current until it has finished.
// One attached by the body first runs on the next frame, if the state is still current. What it throws ends it, unreported.
void CoRoutineHandle(Game& game, Routine routine);

// The name under which the main, else the bonus, table holds this state; "idle" when neither does.
std::string GetCurrentStateName(Game& game, const State* state);

}  // namespace rw
