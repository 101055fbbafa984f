// The transition demo: the standard transitions in turn, fed with the layout's demo values, until the developer leaves it.
#include "common/TransitionDemo.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

double DemoValue(Game& game, std::string_view key) {
    return game.LYT.Find(Cat("PRESENTATION.DEMO_MODE.", key)).Number({}, 0);
}

// The current stage has a result with a first act, which the transitions' texts read.
host::Act& DemoAct(Game& game) {
    List<host::Act>& acts = game.GameResults[std::string(game.StageName())].acts;
    if (acts.empty()) acts.push_back({});
    return game.CurrentAct();
}

void SpinsWon(Game& game) {
    DemoAct(game).nextStageSpins = static_cast<int>(DemoValue(game, "BONUS_FS_WIN"));
}

void BonusWin(Game& game) {
    game.BonusUtility->winMeter = Money::FromNumber(DemoValue(game, "BONUS_WIN_METER"));
}

void Retriggered(Game& game) {
    game.BonusUtility->totalFreeSpinsMeter = static_cast<int>(DemoValue(game, "BONUS_FS_METER"));
    game.Utility().CurrentAct = 1;
    SpinsWon(game);
}

TransitionDemo::Handler& Playing(TransitionDemo& self) {
    return self.TransitionHandlers[self.CurrentTransition];
}

// The inner transition of a branch, or none.
TransitionState* InnerOf(State& state) {
    BranchState* const branch = state.TryAs<BranchState>();
    return branch ? branch->InnerState.get() : nullptr;
}

// Takes the start member of a state, so that running it every frame does not start it again, and starts it once.
void TakeStart(std::optional<BodyOf<&State::OnStateStart>>& saved, State& state) {
    saved = state.OnStateStart.Get();
    state.OnStateStart.Clear();
    (*saved)(state, nullptr);
}

// A host-driven transition of an older game: its start runs once, its body every frame; either may be missing.
void RunLegacy(Game& game, std::string_view name) {
    if (const Ref<State> legacy = game.SlotStates.Find(name)) (*legacy)();
}

void Next(TransitionDemo& self) {
    Game& game = self.game;
    self.CurrentTransition = self.CurrentTransition % self.TransitionHandlers.size() + 1;
    TransitionDemo::Handler& handler = Playing(self);
    if (handler.setUp) handler.setUp(game);
    const Ref<State> state = game.TransitionStates.Find(handler.transition);
    if (!state || handler.savedStart) return RunLegacy(game, Cat(handler.transition, "Start"));
    game.CurrentTransition = state;
    TakeStart(handler.savedStart, *state);
    if (TransitionState* const inner = InnerOf(*state)) TakeStart(handler.savedInnerStart, *inner);
}

bool IsDone(TransitionState& state) {
    return state.StateDoneCondition && state.StateDoneCondition->Evaluate(&state, state.game.Now() - state.StartTime);
}

void Demo(TransitionDemo& self) {
    Game& game = self.game;
    if (game.Platform && game.Platform->Input) game.Platform->Input->Update();
    if (self.Exiting || !self.TransitionHandlers.Has(self.CurrentTransition)) return;
    TransitionDemo::Handler& handler = Playing(self);
    if (handler.setUp) handler.setUp(game);
    const Ref<State> state = game.TransitionStates.Find(handler.transition);
    if (!state) return RunLegacy(game, handler.transition);
    (*state)();
    // A finished transition starts over.
    if (TransitionState* const inner = InnerOf(*state)) {
        (*inner)();
        if (IsDone(*inner) && handler.savedInnerStart) (*handler.savedInnerStart)(*inner, nullptr);
    } else if (TransitionState* const transition = state->TryAs<TransitionState>();
               transition && IsDone(*transition) && handler.savedStart) {
        (*handler.savedStart)(*transition, nullptr);
    }
}

void DemoStart(TransitionDemo& self) {
    self.Exiting = false;
    self.Looping = true;
    self.CurrentTransition = 0;
    self.Next();
}

void Exit(TransitionDemo& self) {
    Game& game = self.game;
    for (const TransitionDemo::Handler& handler : self.TransitionHandlers) RunLegacy(game, Cat(handler.transition, "Start"));
    game.CurrentTransition = nullptr;
    self.Exiting = true;
    game.Slot->StartTransition("");
    self.Looping = false;
    game.TransitionPlaying = false;
    LegacyTransitionsOf(game).SwapBuffer = false;
    for (TransitionDemo::Handler& handler : self.TransitionHandlers) {
        const Ref<State> state = game.TransitionStates.Find(handler.transition);
        if (state && handler.savedStart) state->OnStateStart = *handler.savedStart;
        if (TransitionState* const inner = state ? InnerOf(*state) : nullptr; inner && handler.savedInnerStart)
            inner->OnStateStart = *handler.savedInnerStart;
        handler.savedStart.reset();
        handler.savedInnerStart.reset();
    }
}

// The host runs its transition "Demo" through these: the start once, then the other every frame until it is ended.
Ref<State> StartDemo(State& self) {
    self.game.Transition->Demo->DemoStart();
    return self;
}

Ref<State> RunDemo(State& self) {
    self.game.Transition->Demo->Demo();
    return self;
}

void Load(Game& game) {
    TransitionDemo& demo = *game.Transition->Demo;
    for (const auto& [name, body] : {std::pair{"DemoStart", &StartDemo}, {"Demo", &RunDemo}}) {
        const Ref<State> state = game.Make<State>(name);
        state->exec = body;
        game.SlotStates.Add(state);
    }
    demo.TransitionHandlers = {{"TransitionIntro", SpinsWon}, {"Mathscreen", BonusWin}, {"BonusComplete"}, {"Retrigger", Retriggered}};
    demo.DemoStart = DemoStart;
    demo.Demo = Demo;
    demo.Next = Next;
    demo.Exit = Exit;
}

const Module module{"TransitionDemo", Load};

}  // namespace
}  // namespace rw
