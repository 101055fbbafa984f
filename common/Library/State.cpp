#include "common/Library/State.h"

#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Events.h"
#include "common/Library/Flyups.h"
#include "common/Library/ShadowState.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

bool Tracing(Game& game) {
    return game.Debug && game.Debug->Flags.TraceStateMachine;
}

// An automated test run captures the frame on which a spin has completed.
void ScrapeFrame(Game& game, State& called) {
    if (!game.SpinComplete || !game.ShouldSlamEverything || game.FrameScraped) return;
    if (game.host.developer) game.host.developer->StartDataScrape(called.Name);
    game.SpinComplete = false;
    game.FrameScraped = true;
}

void ChangeState(StateMachine& self, State& called, State& running) {
    Game& game = self.game;
    const Ref<State> last = self.lastState;
    if (last) {
        if (Tracing(game)) game.Print("Transitioning from state '{}' to '{}'", last->Name, running.Name);
        last->OnStateEnd(&running);
        self.DropRoutines(*last);
        game.Event->Trigger(Cat(game.StageName(), last->Name, ":End"), called);
        if (!last->PreShadowStates.empty()) {
            for (const std::string& name : last->PreShadowStates)
                if (const Ref<State> before = game.States().Find(name); before && before->isShadowState)
                    before->As<InsertedState>().Complete = false;
            last->PreShadowIter = 1;
        }
    }
    game.Utility().timer = game.Now();
    running.OnStateStart(last.get());
    game.Event->Trigger(Cat(game.StageName(), running.Name, ":Start"));
    if (!running.ShadowStates.empty()) running.ShadowIter = 1;
    self.lastState = running;
}

// Resumes each unfinished routine of the state once; whether any was unfinished.
bool ResumeRoutines(StateMachine& self, const State& state) {
    bool alive = false;
    for (int position = 1; position <= self.threadbundle.size(); ++position) {
        // A copy, since the routine may attach others, or end them all.
        const StateMachine::Thread thread = self.threadbundle[position];
        if (thread.state.get() != &state || thread.routine->IsDone()) continue;
        alive = true;
        // A routine that fails has finished, silently: the state it held goes on.
        try {
            thread.routine->Resume();
        } catch (const std::exception&) {
        }
    }
    self.threadbundle.RemoveIf(
        [&state](const StateMachine::Thread& thread) { return thread.state.get() == &state && thread.routine->IsDone(); });
    return alive;
}

Ref<State> Step(StateMachine& self, State& called, State& running) {
    Game& game = self.game;
    const Ref<State> keep = running;
    ScrapeFrame(game, called);
    // A change of state is a change of name; the state that ran last frame, as on most frames, keeps its own.
    if (self.lastState.get() != &running && !IsNamed(self.lastState.get(), running.Name)) self.ChangeState(called, running);

    Ref<State> next = self.RunBody(called, running);

    game.specialFunction->Update();
    game.Flyup->UpdateAll();
    game.Event->Update();
    self.lastState = keep;
    return next;
}

// The entry that a stage's table gave last. A state asks for itself by name on every frame that it stays, and a table never
// drops an entry, so the entry answers again while its name is the one asked for and it holds a state.
struct LastEntry : Extension<StateMachine> {
    const StateTable* table = nullptr;
    const StateTable::Entries::value_type* entry = nullptr;
};

Ref<State> FindInStage(Game& game, std::string_view stage, std::string_view name) {
    const StateTable& states = game.States(stage);
    LastEntry& last = game.SlotState->Ext<LastEntry>();
    if (last.table == &states && last.entry->second && last.entry->first == name) return Ref<State>(last.entry->second);
    const auto found = states.entries().find(name);
    if (found == states.entries().end()) return nullptr;
    last.table = &states, last.entry = &*found;
    return Ref<State>(found->second);
}

InsertedState* ShadowAt(StateTable& states, const List<std::string>& names, int position) {
    const std::string* const name = names.Find(position);
    const Ref<State> state = name ? states.Find(*name) : nullptr;
    return state && state->isShadowState ? &state->As<InsertedState>() : nullptr;
}

// A shadow state that the request passes through first, or the request itself.
std::string_view Redirect(State& self, std::string_view stage, std::string_view name) {
    StateMachine& machine = *self.game.SlotState;
    InsertedState* shadow = machine.GetAfterState(self, stage, name);
    // An inserted state passes on to the rest of those inserted after its parents. Parents may not form a circle.
    StateTable& states = self.game.States(stage);
    int parents = static_cast<int>(states.entries().size());
    for (Ref<State> parent = states.Find(self.parentState); !shadow && parent && parents-- > 0; parent = states.Find(parent->parentState))
        shadow = machine.GetAfterState(*parent, stage, name);
    if (!shadow) shadow = machine.GetBeforeState(stage, name);
    return shadow ? std::string_view(shadow->Name) : name;
}

Ref<State> DeriveNextState(State& self, std::string_view name) {
    Game& game = self.game;
    const std::string_view stage = game.StageName();
    std::string_view target = name;
    if (name == "invalid" || self.WaitForShadowState)
        target = self.Name;
    else if (name != self.Name)
        target = Redirect(self, stage, name);

    if (Ref<State> state = game.SlotState->Lookup(stage, target)) return state;
    game.Print("Returning nil state from {}!", self.Name);
    if (!target.empty()) game.Print("Stage - {}, State - {}", stage, target);
    return nullptr;
}

Ref<State> SkipBonus(State& self, std::string_view name) {
    Game& game = self.game;
    if (name == "invalid") name = self.Name;
    game.SlotState->DeriveNextState = game.SlotState->plain;
    if (game.TransitionLookup)
        if (Ref<State> transition = game.TransitionStates.Find(game.TransitionLookup(game.StageName(), "Main"))) return transition;
    if (Ref<State> state = game.States().Find(name)) return state;
    Ref<State> main = game.MainStates.Find(name);
    if (!main) game.Print("Returning nil state from {}!", self.Name);
    return main;
}

void Load(Game& game) {
    game.SlotState = game.Make<StateMachine>();
    game.SlotState->Step = Step;
    game.SlotState->ChangeState = ChangeState;
    game.SlotState->DeriveNextState = game.SlotState->plain = DeriveNextState;
    game.SlotState->SkipBonus = SkipBonus;
}

const Module module{"Library/State", Load};

}  // namespace

// Every state starts with the resolution that the state machine's module chose, which is a body as any other.
State::State(Game& game, std::string_view name) : Kind(game), Name(name) {
    if (game.SlotState) DeriveNextState = game.SlotState->DeriveNextState;
}

Ref<State> State::operator()() {
    return game.SlotState->Step(*this, *this);
}

Ref<State> State::CallFor(State& copy) {
    return game.SlotState->Step(*this, copy);
}

// A stage's own states, then the transitions, then the main stage's.
Ref<State> StateMachine::Lookup(std::string_view stage, std::string_view name) {
    if (Ref<State> state = FindInStage(game, stage, name)) return state;
    if (Ref<State> state = game.TransitionStates.Find(name)) return state;
    return game.MainStates.Find(name);
}

Ref<State> StateMachine::RunBody(State& called, State& running) {
    const Ref<State> keep = running;
    if (!called.exec) Fail("state \"{}\" has no body", called.Name);
    // Routines that the body itself attaches do not hold a state that the body leaves.
    const bool routines = HasRoutines(called);
    Ref<State> next = called.exec.Get()(running);
    if (routines && ResumeRoutines(*this, called)) next = keep;
    return next;
}

InsertedState* StateMachine::GetAfterState(State& state, std::string_view stage, std::string_view name) {
    StateTable& states = game.States(stage);
    while (InsertedState* const candidate = ShadowAt(states, state.ShadowStates, state.ShadowIter)) {
        ++state.ShadowIter;
        if (candidate->Admits(name)) {
            candidate->afterState = name;
            return candidate;
        }
    }
    return nullptr;
}

InsertedState* StateMachine::GetBeforeState(std::string_view stage, std::string_view name) {
    StateTable& states = game.States(stage);
    const Ref<State> target = states.Find(name);
    if (!target) return nullptr;
    while (InsertedState* const candidate = ShadowAt(states, target->PreShadowStates, target->PreShadowIter)) {
        ++target->PreShadowIter;
        if (!candidate->Complete && candidate->Admits({})) {
            candidate->afterState = name;
            return candidate;
        }
    }
    return nullptr;
}

bool StateMachine::HasRoutines(const State& state) const {
    for (const Thread& thread : threadbundle)
        if (thread.state.get() == &state) return true;
    return false;
}

void StateMachine::DropRoutines(const State& state) {
    threadbundle.RemoveIf([&state](const Thread& thread) { return thread.state.get() == &state; });
}

void CoRoutineHandle(Game& game, Routine routine) {
    const Ref<State> state = game.CurrentState();
    if (!state) Fail("a routine needs a current state of the {} stage to run beside", game.StageName());
    game.SlotState->threadbundle.push_back({state, std::make_shared<Routine>(std::move(routine))});
}

}  // namespace rw
