// The older generation's state machine. Beside the current one, a frame runs the special functions and the delayed events
// before the state's body, and no fly-ups; the end event carries no parameter; a change of state resets no shadow-state
// counters and scrapes nothing; a state has at most one shadow state, the one entry of its ShadowStates; an unresolved name
// is one line; and a skipped state's new bet is resolved without the state's exits. Its special functions keep their keys
// while others leave.
#include "common/Library/State.h"

#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Events.h"
#include "common/Library/ShadowState.h"
#include "common/Library/SkipAnswer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ChangeState(StateMachine& self, State&, State& running) {
    Game& game = self.game;
    const Ref<State> last = self.lastState;
    if (last) {
        if (game.Debug && game.Debug->Flags.TraceStateMachine)
            game.Print("Transitioning from state '{}' to '{}'", last->Name, running.Name);
        last->OnStateEnd(&running);
        self.DropRoutines(*last);
        // The stage current now: after a swap, the old state's end carries the new stage's name.
        game.Event->Trigger(Cat(game.StageName(), last->Name, ":End"));
    }
    game.Utility().timer = game.Now();
    running.OnStateStart(last.get());
    game.Event->Trigger(Cat(game.StageName(), running.Name, ":Start"));
    self.lastState = running;
}

Ref<State> Step(StateMachine& self, State& called, State& running) {
    Game& game = self.game;
    const Ref<State> keep = running;
    if (self.lastState.get() != &running && !IsNamed(self.lastState.get(), running.Name)) self.ChangeState(called, running);
    game.specialFunction->Update();
    game.Event->Update();
    const Ref<State> next = self.RunBody(called, running);
    self.lastState = keep;
    // A name that leads nowhere has been reported; the game stays in this state rather than in none, which no frame leaves.
    return next ? next : keep;
}

// A request to leave goes to the state's shadow state first, which goes on to the request when it is done.
std::string_view ThroughShadow(State& self, std::string_view name) {
    if (self.ShadowStates.empty()) return name;
    const Ref<State> shadow = self.game.States().Find(self.ShadowStates[1]);
    if (!shadow || !shadow->isShadowState) return name;
    shadow->As<InsertedState>().afterState = name;
    return shadow->Name;
}

Ref<State> DeriveNextState(State& self, std::string_view name) {
    Game& game = self.game;
    std::string_view target = name;
    if (name == "invalid" || self.WaitForShadowState)
        target = self.Name;
    else if (name != self.Name)
        target = ThroughShadow(self, name);
    if (Ref<State> state = game.SlotState->Lookup(game.StageName(), target)) return state;
    game.Print("Returning nil state from {}!", self.Name);
    return nullptr;
}

// The new bet that a skip started has asked the host already: the state's exits, which take the frame's input, would ask again
// at a press or leave the request unanswered for the pay table. The name goes straight to the state machine.
Ref<State> ResolveSkip(StateMachine& self, State& skipped, std::string_view name) {
    return self.DeriveNextState(skipped, name);
}

void Load(Game& game) {
    StateMachine& machine = *game.SlotState;
    machine.Step = Step;
    machine.ChangeState = ChangeState;
    machine.DeriveNextState = machine.plain = DeriveNextState;
    machine.Ext<SkipAnswer>().Resolve = ResolveSkip;
    // The event bus loads later, and keeps this list.
    game.specialFunction = game.Make<SpecialFunctions>();
    game.specialFunction->keepsKeys = true;
}

const Module module{"Library/State", Load};

}  // namespace
}  // namespace rw
