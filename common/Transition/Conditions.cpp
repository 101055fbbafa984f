// The conditions that swap the stages and end transition states.
#include "common/Transition/Conditions.h"

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/TransitionState.h"

namespace rw {

namespace {

bool TimeElapsed(TimeElapsedCondition& self, TransitionState*, std::optional<double> t) {
    // A missing t and an absent Time both read as 0, so a condition without a Time holds at once.
    // Time is read again on every call, so a generator can move the deadline while the state runs.
    // With Time 2.5, t = 2.4 gives false and t = 2.5 gives true.
    return t.value_or(0) >= self.Time.Get(self.game).value_or(0);
}

// Null means there is nothing to ask: no state was passed, or the list has no entry for the index.
// Both callers turn that into false, so a wrong index keeps their condition from ever holding
// rather than ending the transition early.
Component* ComponentAt(Game& game, TransitionState* state, const Value<int>& index) {
    if (!state) return nullptr;
    const Owned<Component>* const component = state->Components.Find(index.Get(game).value_or(0));
    return component ? component->get() : nullptr;
}

bool AssetComplete(AssetCompleteCondition& self, TransitionState* state, std::optional<double> t) {
    Component* const component = ComponentAt(self.game, state, self.AssetIndex);
    return component && component->IsPresentationDone(t.value_or(0));
}

bool MovieIterations(MovieIterationsCondition& self, TransitionState* state) {
    Component* const component = ComponentAt(self.game, state, self.AssetIndex);
    // Loops are counted on the innermost component, so a movie wrapped in a fade or a move is
    // still found. With Iterations 2, a LoopCount of 1 gives false and 2 gives true; absent
    // Iterations read as 0, which a fresh count of 0 already meets.
    return component && component->Innermost().LoopCount >= self.Iterations.Get(self.game).value_or(0);
}

bool Pick(PickCondition& self, TransitionState* state) {
    Game& game = self.game;
    // Without a release in this frame the pick function is not called and PickIndex keeps its last
    // value.
    if (!game.Input->GetMouseButtonReleased(MOUSE_LEFT)) return false;
    const int index = self.PickFunction ? self.PickFunction(game, game.Input->GetMouseCoords()) : 0;
    // Stored before the test, so a release that hits nothing overwrites an earlier pick with 0 or
    // less.
    if (state) state->PickIndex = index;
    return index > 0;
}

// Stops at the first condition that fails, so those after it are not evaluated in that call: a
// Pick behind a false condition neither reads the mouse nor stores PickIndex. An empty list gives
// true.
bool All(AnyOfConditions& self, TransitionState* state, std::optional<double> t) {
    for (const Owned<Condition>& condition : self.Conditions)
        if (!condition->Evaluate(state, t)) return false;
    return true;
}

// Stops at the first condition that holds, with the same effect on those after it. An empty list
// gives false.
bool Any(AnyOfConditions& self, TransitionState* state, std::optional<double> t) {
    for (const Owned<Condition>& condition : self.Conditions)
        if (condition->Evaluate(state, t)) return true;
    return false;
}

// Negated must be set, since it is called unchecked. Side effects of the inner condition remain: a
// negated Pick still writes PickIndex.
bool Not(NotCondition& self, TransitionState* state, std::optional<double> t) {
    return !self.Negated->Evaluate(state, t);
}

// A left press buffered for this frame.
bool Acknowledged(Condition& self) {
    return self.game.Input->GetBufferedMouseButton(MOUSE_LEFT);
}

// A transition with a rule of its own answers by it; the rest share the game's, which a platform may replace after the
// families have loaded.
bool AskAcknowledge(Condition& self, TransitionState* state, std::optional<double> t) {
    if (state && state->Acknowledge) return state->Acknowledge(t);
    // The body is fetched from the shared object at each call, so a replacement also reaches
    // conditions made before it. It runs with the asking condition as self, not the shared one.
    return self.game.Transition->Condition->Acknowledge->Evaluate.Get()(self, state, t);
}

Ref<Condition> MakeTimeElapsed(Conditions& self, Number seconds) {
    const Ref<TimeElapsedCondition> condition = self.game.Make<TimeElapsedCondition>();
    condition->Time = std::move(seconds);
    condition->Evaluate = TimeElapsed;
    return condition;
}

Ref<Condition> MakeAssetComplete(Conditions& self, Value<int> index) {
    const Ref<AssetCompleteCondition> condition = self.game.Make<AssetCompleteCondition>();
    condition->AssetIndex = std::move(index);
    condition->Evaluate = AssetComplete;
    return condition;
}

Ref<Condition> MakeMovieIterations(Conditions& self, Value<int> index, Value<int> iterations) {
    const Ref<MovieIterationsCondition> condition = self.game.Make<MovieIterationsCondition>();
    condition->AssetIndex = std::move(index);
    condition->Iterations = std::move(iterations);
    condition->Evaluate = MovieIterations;
    return condition;
}

Ref<Condition> MakePick(Conditions& self, const PickCondition::Chooser& pickFunction) {
    const Ref<PickCondition> condition = self.game.Make<PickCondition>();
    condition->PickFunction = pickFunction;
    condition->Evaluate = Pick;
    return condition;
}

// Evaluate is left unset here; the caller must assign All or Any, the only difference between And
// and Or. List order is kept, and it matters because both stop early.
Ref<AnyOfConditions> Combine(Game& game, const List<Ref<Condition>>& conditions) {
    const Ref<AnyOfConditions> combined = game.Make<AnyOfConditions>();
    for (const Ref<Condition>& condition : conditions) combined->Conditions.push_back(Owned<Condition>(condition));
    return combined;
}

Ref<Condition> MakeAnd(Conditions& self, const List<Ref<Condition>>& conditions) {
    const Ref<AnyOfConditions> combined = Combine(self.game, conditions);
    combined->Evaluate = All;
    return combined;
}

Ref<Condition> MakeOr(Conditions& self, const List<Ref<Condition>>& conditions) {
    const Ref<AnyOfConditions> combined = Combine(self.game, conditions);
    combined->Evaluate = Any;
    return combined;
}

Ref<Condition> MakeNot(Conditions& self, const Ref<Condition>& negated) {
    const Ref<NotCondition> condition = self.game.Make<NotCondition>();
    condition->Negated = negated;
    condition->Evaluate = Not;
    return condition;
}

void Load(Game& game) {
    game.Transition->Condition = game.Make<Conditions>();
    Conditions& conditions = *game.Transition->Condition;
    conditions.TimeElapsed = MakeTimeElapsed;
    conditions.AssetComplete = MakeAssetComplete;
    conditions.MovieIterations = MakeMovieIterations;
    conditions.Pick = MakePick;
    conditions.And = MakeAnd;
    conditions.Or = MakeOr;
    conditions.Not = MakeNot;
    // Acknowledge is an object rather than a hook, so it has to exist before its Evaluate can be
    // assigned.
    conditions.Acknowledge = game.Make<AcknowledgeCondition>();
    conditions.Acknowledge->Evaluate = Acknowledged;
}

const Module module{"Transition/Conditions", Load};

}  // namespace

Ref<Condition> AcknowledgeCondition::operator()() {
    const Ref<Condition> condition = game.Make<Condition>();
    // Forwards to the shared Evaluate instead of copying it, which would freeze the body in force
    // at the time of the call.
    condition->Evaluate = AskAcknowledge;
    return condition;
}

}  // namespace rw
