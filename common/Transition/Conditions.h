#pragma once

#include <optional>

#include "common/Transition/Components.h"

namespace rw {

struct TransitionState;

// Decides, every frame, whether a transition swaps the stages or is done. The acknowledge hook is called with the condition
// alone, so both arguments may be left out.
struct Condition : Kind<Condition> {
    using Kind::Kind;
    HOOK(Evaluate, bool(TransitionState* state, std::optional<double> t));
};

struct TimeElapsedCondition : Kind<TimeElapsedCondition, Condition> {
    using Kind::Kind;
    Number Time;
};

// AssetIndex counts from 1 in the state's Components.
struct AssetCompleteCondition : Kind<AssetCompleteCondition, Condition> {
    using Kind::Kind;
    Value<int> AssetIndex;
};

struct MovieIterationsCondition : Kind<MovieIterationsCondition, Condition> {
    using Kind::Kind;
    Value<int> AssetIndex, Iterations;
};

// The pick function maps the pointer to an index; 0 or less is no pick.
struct PickCondition : Kind<PickCondition, Condition> {
    using Kind::Kind;
    using Chooser = Body<Game, int(Point pointer)>;
    Chooser PickFunction;
};

struct AnyOfConditions : Kind<AnyOfConditions, Condition> {
    using Kind::Kind;
    List<Owned<Condition>> Conditions;
};

struct NotCondition : Kind<NotCondition, Condition> {
    using Kind::Kind;
    Owned<Condition> Negated;
};

// The acknowledge hook is this object's Evaluate, which platform and game layers replace. Used as a condition it is asked
// itself; each call makes a condition that asks it on its own behalf.
struct AcknowledgeCondition : Kind<AcknowledgeCondition, Condition> {
    using Kind::Kind;
    Ref<Condition> operator()();
};

// `Condition` of `game.Transition`: the condition constructors.
struct Conditions : Kind<Conditions> {
    using Kind::Kind;

    HOOK(TimeElapsed, Ref<Condition>(Number seconds));
    HOOK(AssetComplete, Ref<Condition>(Value<int> index));
    HOOK(MovieIterations, Ref<Condition>(Value<int> index, Value<int> iterations));
    HOOK(Pick, Ref<Condition>(const PickCondition::Chooser& pickFunction));
    HOOK(And, Ref<Condition>(const List<Ref<Condition>>& conditions));
    HOOK(Or, Ref<Condition>(const List<Ref<Condition>>& conditions));
    HOOK(Not, Ref<Condition>(const Ref<Condition>& condition));
    Ref<AcknowledgeCondition> Acknowledge;
};

}  // namespace rw
